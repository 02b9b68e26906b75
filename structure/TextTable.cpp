/*
 * Open addressing with linear probing: Find and Insert both go through SlotOf, which stops at the
 * text's own slot or at the first free one.
 */
#include "structure/TextTable.h"

#include <utility>

namespace structure {

namespace {

std::size_t RoomFor(std::size_t count) {
  // A power of two, so that size - 1 is the index mask: 9 texts get 32 slots, as 16 < 18.
  std::size_t size = 16;
  while (size < 2 * count) size <<= 1;
  return size;
}

// The slot's part of the hash: the bits that the index does not use.
std::uint32_t Tag(std::uint64_t hash) { return static_cast<std::uint32_t>(hash >> 32); }

}  // namespace

TextTable::TextTable(TextOf textOf, std::size_t expected)
    : _textOf(std::move(textOf)), _slots(RoomFor(expected)) {}

std::size_t TextTable::SlotOf(std::string_view text, std::uint64_t hash) const {
  const std::size_t mask = _slots.size() - 1;
  const std::uint32_t tag = Tag(hash);
  // Ends because Insert keeps at least half the slots free.
  for (std::size_t i = static_cast<std::size_t>(hash) & mask;; i = (i + 1) & mask) {
    const Slot& slot = _slots[i];
    if (slot.number == kAbsent || (slot.hash == tag && _textOf(slot.number) == text)) return i;
  }
}

std::uint32_t TextTable::Find(std::string_view text) const {
  return _slots[SlotOf(text, Hash(text))].number;
}

std::uint32_t TextTable::Insert(std::string_view text, std::uint32_t number) {
  const std::uint64_t hash = Hash(text);
  std::size_t at = SlotOf(text, hash);
  if (_slots[at].number != kAbsent) return _slots[at].number;
  // With 16 slots the ninth text grows the table; growing moves the slots, so the place is sought
  // again.
  if (2 * (_count + 1) > _slots.size()) {
    Grow();
    at = SlotOf(text, hash);
  }
  _slots[at] = {Tag(hash), number};
  ++_count;
  return number;
}

void TextTable::Grow() {
  std::vector<Slot> old(_slots.size() * 2);
  old.swap(_slots);
  const std::size_t mask = _slots.size() - 1;
  for (const Slot& slot : old) {
    if (slot.number == kAbsent) continue;
    // A slot keeps only the hash's upper half, so the index needs the text hashed anew.
    std::size_t i = static_cast<std::size_t>(Hash(_textOf(slot.number))) & mask;
    while (_slots[i].number != kAbsent) i = (i + 1) & mask;
    _slots[i] = slot;
  }
}

}  // namespace structure
