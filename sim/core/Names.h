// The host's attribute names, each kept once: the operation's attributes
// and the navigator objects' texts hold a pointer to the one copy, so that
// a name written for a hundred thousand components is one text, not a
// hundred thousand, and a lookup by name can hash the pointer.
#ifndef SIM_CORE_NAMES_H
#define SIM_CORE_NAMES_H

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

namespace sim {

class Names {
 public:
  // The one copy of the name, made at its first use; it lives as long as
  // the table.
  const std::string& Intern(const char* name);
  // The one copy, or null when the name was never interned.
  const std::string* Find(const char* name) const;

 private:
  void Remember(const std::string* name) const;

  std::deque<std::string> _texts;  // never moved
  std::unordered_map<std::string_view, const std::string*> _byText;
  // The names of the last calls: the library writes the same two names
  // again and again, and a comparison is cheaper than a hashing.
  static constexpr int kRecent = 4;
  mutable const std::string* _recent[kRecent] = {};
  mutable int _next = 0;
};

}  // namespace sim

#endif
