#include "sim/core/Names.h"

namespace sim {

const std::string& Names::Intern(const char* name) {
  if (const std::string* found = Find(name)) return *found;
  const std::string& made = _texts.emplace_back(name);
  _byText.emplace(made, &made);
  Remember(&made);
  return made;
}

const std::string* Names::Find(const char* name) const {
  const std::string_view text(name);
  for (const std::string* recent : _recent)
    if (recent && recent->size() == text.size() && *recent == text) return recent;
  auto found = _byText.find(text);
  if (found == _byText.end()) return nullptr;
  Remember(found->second);
  return found->second;
}

void Names::Remember(const std::string* name) const {
  _recent[_next] = name;
  _next = (_next + 1) % kRecent;
}

}  // namespace sim
