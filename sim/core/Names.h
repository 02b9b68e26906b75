// The host's attribute names, each kept once and numbered in the order of
// their first use: the operation's attributes keep a name's number and the
// navigator objects' texts a pointer to the one copy, so that a name
// written for a hundred thousand components is one text, not a hundred
// thousand, and a lookup by name compares numbers or pointers.
//
// The library passes the same two names at every call: the last names
// given are known before any hashing, by their bytes, and for a host text
// (QUVString) by where the string lies while no host text has changed
// since it gave the name (TextChanges.h).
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
#include "sim/core/TextChanges.h"

namespace sim {

// Whether two texts of that size hold the same bytes, a word at a time for
// the couple of words that attribute names are.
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

  // A name: the host's one copy of it and its number, which stays the
  // name's as long as the table lives.
  struct Name {
    const std::string* text;
    std::uint32_t number;
  };

  // The name of the text, interned at its first use.
  Name Of(std::string_view name) {
    if (const Recent* recent = FindRecent(name)) return {recent->name, recent->number};
    return Remember(Intern(name), nullptr);
  }
  // The same for a host text, which is known by where the string lies
  // while no host text has changed since it gave the name.
  Name OfHostText(const QUVString& name) {
    if (const Recent* recent = FindRecent(name)) return {recent->name, recent->number};
    const std::string_view text = ViewOf(name);
    const Recent* recent = FindRecent(text);
    return Remember(recent ? recent->number : Intern(text), &name);
  }
  // The number of the name, or kNoName when it was never interned.
  std::uint32_t FindNumber(std::string_view name) const {
    if (const Recent* recent = FindRecent(name)) return recent->number;
    return FindHashed(name);
  }
  std::uint32_t FindNumberOfHostText(const QUVString& name) const {
    if (const Recent* recent = FindRecent(name)) return recent->number;
    return FindNumber(ViewOf(name));
  }
  // The one copy of a name, and the same as the host's text.
  const std::string& Text(std::uint32_t number) const { return *_byNumber[number]; }
  const QUVString& HostText(std::uint32_t number) const { return *_hostByNumber[number]; }

 private:
  // A name given lately, with the host text that gave it and the count of
  // text changes then, or no text.
  struct Recent {
    const std::string* name = nullptr;
    std::uint32_t number = kNoName;
    const QUVString* string = nullptr;
    std::uint64_t changes = 0;
  };
  static std::string_view ViewOf(const QUVString& name) {
    return {name.CastToCharPtr(), static_cast<std::size_t>(name.GetLengthInChar())};
  }
  const Recent* FindRecent(std::string_view name) const {
    for (const Recent& recent : _recent)
      if (recent.name && recent.name->size() == name.size() &&
          SameText(recent.name->data(), name.data(), name.size()))
        return &recent;
    return nullptr;
  }
  const Recent* FindRecent(const QUVString& name) const {
    const std::uint64_t changes = TextChanges::Count();
    for (const Recent& recent : _recent)
      if (recent.string == &name && recent.changes == changes) return &recent;
    return nullptr;
  }
  // The number of the name, made at its first use.
  std::uint32_t Intern(std::string_view name);
  std::uint32_t FindHashed(std::string_view name) const;
  // Keeps the name among the recent ones, with the host text that gave it.
  Name Remember(std::uint32_t number, const QUVString* string) const;

  std::deque<std::string> _texts;  // never moved
  std::deque<QUVString> _hostTexts;
  // By number: a lookup is one load.
  std::vector<const std::string*> _byNumber;
  std::vector<const QUVString*> _hostByNumber;
  std::unordered_map<std::string_view, std::uint32_t> _byText;
  // The last names given; the place that the next one takes.
  static constexpr int kRecent = 4;
  mutable Recent _recent[kRecent];
  mutable int _next = 0;
};

}  // namespace sim

#endif
