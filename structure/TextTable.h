// A set of texts that live elsewhere, each known by a number: the ids of a
// structure, checked for uniqueness or handed out once each. A slot is 8
// bytes (part of the text's hash and its number), the table at most half
// full, so that a million ids take 16 MB in one block, and a lookup reads
// the text only where the hash matches.
//
//   std::vector<std::string> ids = ...;
//   TextTable table([&](std::uint32_t n) { return std::string_view(ids[n]); });
//   for (std::uint32_t n = 0; n < ids.size(); ++n)
//     if (table.Insert(ids[n], n) != n) ...  // a duplicate of the one it gives
#ifndef STRUCTURE_TEXTTABLE_H
#define STRUCTURE_TEXTTABLE_H

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace structure {

class TextTable {
 public:
  static constexpr std::uint32_t kAbsent = UINT32_MAX;
  using TextOf = std::function<std::string_view(std::uint32_t)>;

  // textOf gives the text of a number added; expected: the texts to come,
  // for which the table takes its room at once.
  explicit TextTable(TextOf textOf, std::size_t expected = 0);

  // The number of the text, or kAbsent.
  std::uint32_t Find(std::string_view text) const;
  // Adds text as number, unless the text is there already: the number that
  // holds it then, else number.
  std::uint32_t Insert(std::string_view text, std::uint32_t number);

  std::size_t Size() const { return _count; }

  // Asks for the slot where text would be, ahead of a Find or Insert of it:
  // a table of millions misses the cache at nearly every lookup, and misses
  // asked for in turn overlap.
  void Prefetch(std::string_view text) const {
#if defined(__GNUC__)
    __builtin_prefetch(&_slots[static_cast<std::size_t>(Hash(text)) & (_slots.size() - 1)]);
#else
    (void)text;
#endif
  }

 private:
  struct Slot {
    std::uint32_t hash = 0;
    std::uint32_t number = kAbsent;
  };
  static std::uint64_t Hash(std::string_view text) { return std::hash<std::string_view>()(text); }
  // The slot of text, or the free one where it would go.
  std::size_t SlotOf(std::string_view text, std::uint64_t hash) const;
  void Grow();

  TextOf _textOf;
  std::vector<Slot> _slots;
  std::size_t _count = 0;
};

}  // namespace structure

#endif
