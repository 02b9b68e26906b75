// The operation's pairs: their slots in the order added, and per reference
// its pairs by instance.
#include "sim/Host.h"
#include "sim/plm/Component.h"
#include "sim/plm/Operation.h"
#include "sim/plm/Plm.h"

namespace sim {

namespace {
// Up to this many pairs of one reference are scanned; beyond, hashed.
constexpr std::size_t kScannedPairs = 8;
// Holes in the slots are closed once they outnumber the pairs, and are more
// than this: a removal then costs a constant on average.
constexpr std::size_t kHolesKept = 64;

}  // namespace

// The stored number is one-based, so zero can mean that the entry has no overflow. Growing
// _overflows moves only the owning pointers, so a reference to an Overflow stays good when another
// entry gets its own.
Operation::Overflow& Operation::OverflowOf(Entry& entry) {
  if (!entry.overflow) {
    _overflows.push_back(std::make_unique<Overflow>());
    entry.overflow = static_cast<std::uint32_t>(_overflows.size());
  }
  return *MoreOf(entry);
}

// The hashed index, once made, is the sole record of the reference's pairs and is asked first.
// Before that the first pair sits in the entry and the others in the list.
std::uint32_t Operation::FindAnyPair(const Entry& entry, const Component* instance) const {
  const Overflow* more = MoreOf(entry);
  if (more && more->pairIndex) {
    auto found = more->pairIndex->find(instance);
    return found == more->pairIndex->end() ? kNoSlot : found->second;
  }
  // This test must precede the comparison of keys: an empty entry has firstInstance 0, which is
  // also the key of a null instance. It may also skip the list, since TakePair refills the first
  // place from it.
  if (entry.firstSlot == kNoSlot) return kNoSlot;
  if (entry.firstInstance == KeyOf(instance)) return entry.firstSlot;
  if (more)
    for (const PairRef& pair : more->pairs)
      if (pair.instance == instance) return pair.slot;
  return kNoSlot;
}

// The pair must not be held already: the index would keep the old slot, while the list would take
// a second record.
void Operation::AddAnyPair(Entry& entry, const Component* instance, std::uint32_t slot) {
  if (Overflow* more = MoreOf(entry); more && more->pairIndex) {
    more->pairIndex->emplace(instance, slot);
    return;
  }
  if (entry.firstSlot == kNoSlot) {
    entry.firstInstance = KeyOf(instance);
    entry.firstSlot = slot;
    return;
  }
  Overflow& overflow = OverflowOf(entry);
  overflow.pairs.push_back({instance, slot});
  // The first pair counts too: with seven in the list there are eight, still scanned; the ninth
  // pair makes the list eight long and brings in the index.
  if (overflow.pairs.size() + 1 <= kScannedPairs) return;
  overflow.pairIndex = std::make_unique<std::unordered_map<const Component*, std::uint32_t>>();
  // The entry knows its first instance by key alone, while the index goes by pointer, so the key
  // is looked up again; key 0 gives back null, for a pair without instance.
  overflow.pairIndex->emplace(GetHost().GetPlm().ByPlmid(QUVPLMID(entry.firstInstance)),
                              entry.firstSlot);
  for (const PairRef& pair : overflow.pairs) overflow.pairIndex->emplace(pair.instance, pair.slot);
  entry.firstInstance = 0;
  entry.firstSlot = kNoSlot;
  decltype(overflow.pairs)().swap(overflow.pairs);
}

std::uint32_t Operation::TakePair(Entry& entry, const Component* instance) {
  Overflow* more = MoreOf(entry);
  if (more && more->pairIndex) {
    auto& index = *more->pairIndex;
    auto found = index.find(instance);
    if (found == index.end()) return kNoSlot;
    const std::uint32_t slot = found->second;
    index.erase(found);
    return slot;
  }
  if (entry.firstSlot == kNoSlot) return kNoSlot;
  std::vector<PairRef>* others = more ? &more->pairs : nullptr;
  if (entry.firstInstance == KeyOf(instance)) {
    const std::uint32_t slot = entry.firstSlot;
    // The order of a reference's pairs is the slots', not this list's.
    if (others && !others->empty()) {
      // The last of the list fills the first place, which keeps the rule that an empty first place
      // means no pairs, and moves no other record.
      entry.firstInstance = KeyOf(others->back().instance);
      entry.firstSlot = others->back().slot;
      others->pop_back();
    } else {
      entry.firstInstance = 0;
      entry.firstSlot = kNoSlot;
    }
    return slot;
  }
  if (others)
    for (auto it = others->begin(); it != others->end(); ++it)
      if (it->instance == instance) {
        const std::uint32_t slot = it->slot;
        others->erase(it);
        return slot;
      }
  return kNoSlot;
}

// Only for a pair the entry already holds: the scanned forms ignore an unknown instance, but the
// index would gain it.
void Operation::MovePair(Entry& entry, const Component* instance, std::uint32_t slot) {
  Overflow* more = MoreOf(entry);
  if (more && more->pairIndex) {
    (*more->pairIndex)[instance] = slot;
    return;
  }
  if (entry.firstInstance == KeyOf(instance)) {
    entry.firstSlot = slot;
    return;
  }
  if (more)
    for (PairRef& pair : more->pairs)
      if (pair.instance == instance) pair.slot = slot;
}

// With 64 holes nothing moves, however few the pairs; 65 holes are closed when 64 pairs are left,
// but not when 65 are. Slots held elsewhere are stale after this.
void Operation::CompactPairs() {
  const std::size_t holes = _pairs.size() - _livePairs;
  if (holes <= kHolesKept || holes <= _livePairs) return;
  std::uint32_t next = 0;
  for (const Pair& pair : _pairs) {
    if (!pair.reference) continue;
    // The write position never passes the read position, so pairs slide down in place and keep
    // their order, each entry learning its pair's new slot.
    MovePair(EntryOf(*pair.reference), pair.instance, next);
    _pairs[next++] = pair;
  }
  _pairs.resize(next);
}

}  // namespace sim
