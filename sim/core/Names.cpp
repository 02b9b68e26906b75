/*
 * The long way of a name's lookup, taken when the recent texts don't answer: it hashes the name,
 * interns it if new, and remembers where the caller's text lies for the next call.
 */
#include "sim/core/Names.h"

namespace sim {

std::uint32_t Names::NumberAnew(std::string_view name) {
  const std::uint32_t found = FindNumberAnew(name);
  if (found != kNoName) return found;
  // Taken before the tables grow, so it is the new entry's index in both by-number tables: the
  // first name gets 0.
  const auto number = static_cast<std::uint32_t>(_texts.size());
  const std::string& made = _texts.emplace_back(name);
  _byNumber.push_back(&made);
  _hostByNumber.push_back(&_hostTexts.emplace_back(made));
  // Keyed by the kept copy, as the caller's text may go away.
  _byText.emplace(made, number);
  Remember(name, number);
  return number;
}

std::uint32_t Names::FindNumberAnew(std::string_view name) const {
  auto found = _byText.find(name);
  if (found == _byText.end()) return kNoName;
  Remember(name, found->second);
  return found->second;
}

void Names::Remember(std::string_view name, std::uint32_t number) const {
  // A text that lies where a remembered one did takes its place.
  for (Recent& recent : _recent)
    if (recent.text == name.data()) {
      recent = {name.data(), name.size(), number, _byNumber[number]};
      return;
    }
  _recent[_next] = {name.data(), name.size(), number, _byNumber[number]};
  _next = (_next + 1) % kRecent;
}

}  // namespace sim
