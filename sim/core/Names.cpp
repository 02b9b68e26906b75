#include "sim/core/Names.h"

namespace sim {

const std::string& Names::InternAnew(std::string_view name) {
  if (const std::string* found = FindAnew(name)) return *found;
  const std::string& made = _texts.emplace_back(name);
  _byText.emplace(made, &made);
  Remember(name, &made);
  return made;
}

const std::string* Names::FindAnew(std::string_view name) const {
  auto found = _byText.find(name);
  if (found == _byText.end()) return nullptr;
  Remember(name, found->second);
  return found->second;
}

void Names::Remember(std::string_view name, const std::string* interned) const {
  // A text that lies where a remembered one did takes its place.
  for (Recent& recent : _recent)
    if (recent.text == name.data()) {
      recent = {name.data(), name.size(), interned};
      return;
    }
  _recent[_next] = {name.data(), name.size(), interned};
  _next = (_next + 1) % kRecent;
}

}  // namespace sim
