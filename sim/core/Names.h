// The host's attribute names, each kept once: the operation's attributes
// and the navigator objects' texts hold a pointer to the one copy, so that
// a name written for a hundred thousand components is one text, not a
// hundred thousand, and a lookup by name can hash the pointer.
#ifndef SIM_CORE_NAMES_H
#define SIM_CORE_NAMES_H

#include <cstddef>
#include <cstring>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

namespace sim {

class Names {
 public:
  // The one copy of the name, made at its first use; it lives as long as
  // the table.
  const std::string& Intern(std::string_view name) {
    const std::string* recent = FindRecent(name);
    return recent ? *recent : InternAnew(name);
  }
  const std::string& Intern(const char* name) { return Intern(std::string_view(name)); }
  // The one copy, or null when the name was never interned.
  const std::string* Find(std::string_view name) const {
    const std::string* recent = FindRecent(name);
    return recent ? recent : FindAnew(name);
  }
  const std::string* Find(const char* name) const { return Find(std::string_view(name)); }

 private:
  // Inline, as the library's every attribute call asks it.
  const std::string* FindRecent(std::string_view name) const {
    for (const Recent& recent : _recent)
      if (recent.text == name.data() && recent.size == name.size() && recent.name &&
          (recent.name->data() == name.data() ||
           std::memcmp(recent.name->data(), name.data(), name.size()) == 0))
        return recent.name;
    return nullptr;
  }
  const std::string& InternAnew(std::string_view name);
  const std::string* FindAnew(std::string_view name) const;
  void Remember(std::string_view name, const std::string* interned) const;

  std::deque<std::string> _texts;  // never moved
  std::unordered_map<std::string_view, const std::string*> _byText;
  // The texts of the last calls, by where they lie: the library passes the
  // same two names, kept in its own strings, again and again, and comparing
  // a pointer and a length is cheaper than hashing the text. A text is still
  // compared before its name is given: another text may lie there since.
  struct Recent {
    const char* text = nullptr;
    std::size_t size = 0;
    const std::string* name = nullptr;
  };
  static constexpr int kRecent = 4;
  mutable Recent _recent[kRecent];
  mutable int _next = 0;
};

}  // namespace sim

#endif
