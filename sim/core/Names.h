// The host's attribute names, each kept once and numbered in the order of
// their first use: the operation's attributes keep a name's number and the
// navigator objects' texts a pointer to the one copy, so that a name
// written for a hundred thousand components is one text, not a hundred
// thousand, and a lookup by name compares numbers or pointers.
#ifndef SIM_CORE_NAMES_H
#define SIM_CORE_NAMES_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "QUVString.h"

namespace sim {

// Whether two texts of that size hold the same bytes. Inline, a word at a
// time and without a loop up to four words: the attribute names compared
// at every call of the library are a couple of words, and a call of memcmp
// costs more than such a compare.
inline bool SameText(const char* left, const char* right, std::size_t size) {
  const auto word = [](const char* at) {
    std::uint64_t value;
    std::memcpy(&value, at, sizeof value);
    return value;
  };
  const auto differ = [&](std::size_t at) { return word(left + at) ^ word(right + at); };
  constexpr std::size_t kWord = sizeof(std::uint64_t);
  if (size < kWord || size > 4 * kWord) return std::memcmp(left, right, size) == 0;
  // The first words and the last, which may overlap them.
  if (size <= 2 * kWord) return (differ(0) | differ(size - kWord)) == 0;
  return (differ(0) | differ(kWord) | differ(size - 2 * kWord) | differ(size - kWord)) == 0;
}

class Names {
 public:
  static constexpr std::uint32_t kNoName = ~std::uint32_t{0};

  // The number of the name, which is interned at its first use; it stays
  // the name's as long as the table lives.
  std::uint32_t Number(std::string_view name) {
    const Recent* recent = FindRecent(name);
    return recent ? recent->number : NumberAnew(name);
  }
  // The one copy of the name and its number, made at its first use.
  struct Interned {
    const std::string* text;
    std::uint32_t number;
  };
  Interned InternNumbered(std::string_view name) {
    const Recent* recent = FindRecent(name);
    const std::uint32_t number = recent ? recent->number : NumberAnew(name);
    return {recent ? recent->name : _byNumber[number], number};
  }
  // The number of the name, or kNoName when it was never interned.
  std::uint32_t FindNumber(std::string_view name) const {
    const Recent* recent = FindRecent(name);
    return recent ? recent->number : FindNumberAnew(name);
  }
  // The one copy of a name, and the same as the host's text.
  const std::string& Text(std::uint32_t number) const { return *_byNumber[number]; }
  const QUVString& HostText(std::uint32_t number) const { return *_hostByNumber[number]; }

  // The one copy of the name, made at its first use.
  const std::string& Intern(std::string_view name) {
    const Recent* recent = FindRecent(name);
    return recent ? *recent->name : *_byNumber[NumberAnew(name)];
  }
  const std::string& Intern(const char* name) { return Intern(std::string_view(name)); }
  // The one copy, or null when the name was never interned.
  const std::string* Find(std::string_view name) const {
    if (const Recent* recent = FindRecent(name)) return recent->name;
    const std::uint32_t number = FindNumberAnew(name);
    return number == kNoName ? nullptr : _byNumber[number];
  }
  const std::string* Find(const char* name) const { return Find(std::string_view(name)); }

 private:
  // The texts of the last calls, by where they lie: the library passes the
  // same two names, kept in its own strings, again and again, and comparing
  // a pointer and a length is cheaper than hashing the text. A text is still
  // compared before its name is given: another text may lie there since.
  struct Recent {
    const char* text = nullptr;
    std::size_t size = 0;
    std::uint32_t number = kNoName;
    const std::string* name = nullptr;
  };
  // Inline, as the library's every attribute call asks it.
  const Recent* FindRecent(std::string_view name) const {
    for (const Recent& recent : _recent)
      if (recent.text == name.data() && recent.size == name.size() && recent.name &&
          (recent.name->data() == name.data() ||
           SameText(recent.name->data(), name.data(), name.size())))
        return &recent;
    return nullptr;
  }
  std::uint32_t NumberAnew(std::string_view name);
  std::uint32_t FindNumberAnew(std::string_view name) const;
  void Remember(std::string_view name, std::uint32_t number) const;

  std::deque<std::string> _texts;  // never moved
  std::deque<QUVString> _hostTexts;
  // By number: a lookup is one load.
  std::vector<const std::string*> _byNumber;
  std::vector<const QUVString*> _hostByNumber;
  std::unordered_map<std::string_view, std::uint32_t> _byText;
  static constexpr int kRecent = 4;
  mutable Recent _recent[kRecent];
  mutable int _next = 0;
};

}  // namespace sim

#endif
