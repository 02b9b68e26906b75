#include "sim/core/Names.h"

namespace sim {

std::uint32_t Names::Intern(std::string_view name) {
  const std::uint32_t found = FindHashed(name);
  if (found != kNoName) return found;
  const auto number = static_cast<std::uint32_t>(_texts.size());
  const std::string& made = _texts.emplace_back(name);
  _byNumber.push_back(&made);
  _hostByNumber.push_back(&_hostTexts.emplace_back(made));
  _byText.emplace(made, number);
  return number;
}

std::uint32_t Names::FindHashed(std::string_view name) const {
  auto found = _byText.find(name);
  return found == _byText.end() ? kNoName : found->second;
}

Names::Name Names::Remember(std::uint32_t number, const QUVString* string) const {
  // The name's own place, where it has one; else the oldest.
  Recent* slot = nullptr;
  for (Recent& recent : _recent)
    if (recent.number == number) slot = &recent;
  if (!slot) {
    slot = &_recent[_next];
    _next = (_next + 1) % kRecent;
  }
  // Counted now, after the interning, which makes host texts of its own.
  *slot = {_byNumber[number], number, string, TextChanges::Count()};
  return {slot->name, number};
}

}  // namespace sim
