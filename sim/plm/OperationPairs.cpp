// The operation's pairs: their slots in the order added, and per reference
// its pairs by instance.
#include "sim/plm/Component.h"
#include "sim/plm/Operation.h"

namespace sim {

namespace {
// Up to this many pairs of one reference are scanned; beyond, hashed.
constexpr std::size_t kScannedPairs = 8;
// Holes in the slots are closed once they outnumber the pairs, and are more
// than this: a removal then costs a constant on average.
constexpr std::size_t kHolesKept = 64;
}  // namespace

Operation::Overflow& Operation::OverflowOf(Entry& entry) {
  if (!entry.overflow) entry.overflow = std::make_unique<Overflow>();
  return *entry.overflow;
}

std::uint32_t Operation::FindPair(const Entry& entry, const Component* instance) {
  if (entry.overflow && entry.overflow->pairIndex) {
    auto found = entry.overflow->pairIndex->find(instance);
    return found == entry.overflow->pairIndex->end() ? kNoSlot : found->second;
  }
  if (entry.firstSlot == kNoSlot) return kNoSlot;
  if (entry.firstInstance == instance) return entry.firstSlot;
  if (entry.overflow)
    for (const PairRef& pair : entry.overflow->pairs)
      if (pair.instance == instance) return pair.slot;
  return kNoSlot;
}

void Operation::AddPair(Entry& entry, const Component* instance, std::uint32_t slot) {
  if (entry.overflow && entry.overflow->pairIndex) {
    entry.overflow->pairIndex->emplace(instance, slot);
    return;
  }
  if (entry.firstSlot == kNoSlot) {
    entry.firstInstance = instance;
    entry.firstSlot = slot;
    return;
  }
  Overflow& overflow = OverflowOf(entry);
  overflow.pairs.push_back({instance, slot});
  if (overflow.pairs.size() + 1 <= kScannedPairs) return;
  overflow.pairIndex = std::make_unique<std::unordered_map<const Component*, std::uint32_t>>();
  overflow.pairIndex->emplace(entry.firstInstance, entry.firstSlot);
  for (const PairRef& pair : overflow.pairs) overflow.pairIndex->emplace(pair.instance, pair.slot);
  entry.firstInstance = nullptr;
  entry.firstSlot = kNoSlot;
  decltype(overflow.pairs)().swap(overflow.pairs);
}

std::uint32_t Operation::TakePair(Entry& entry, const Component* instance) {
  if (entry.overflow && entry.overflow->pairIndex) {
    auto& index = *entry.overflow->pairIndex;
    auto found = index.find(instance);
    if (found == index.end()) return kNoSlot;
    const std::uint32_t slot = found->second;
    index.erase(found);
    return slot;
  }
  if (entry.firstSlot == kNoSlot) return kNoSlot;
  std::vector<PairRef>* more = entry.overflow ? &entry.overflow->pairs : nullptr;
  if (entry.firstInstance == instance) {
    const std::uint32_t slot = entry.firstSlot;
    // The order of a reference's pairs is the slots', not this list's.
    if (more && !more->empty()) {
      entry.firstInstance = more->back().instance;
      entry.firstSlot = more->back().slot;
      more->pop_back();
    } else {
      entry.firstInstance = nullptr;
      entry.firstSlot = kNoSlot;
    }
    return slot;
  }
  if (more)
    for (auto it = more->begin(); it != more->end(); ++it)
      if (it->instance == instance) {
        const std::uint32_t slot = it->slot;
        more->erase(it);
        return slot;
      }
  return kNoSlot;
}

void Operation::MovePair(Entry& entry, const Component* instance, std::uint32_t slot) {
  if (entry.overflow && entry.overflow->pairIndex) {
    (*entry.overflow->pairIndex)[instance] = slot;
    return;
  }
  if (entry.firstInstance == instance) {
    entry.firstSlot = slot;
    return;
  }
  for (PairRef& pair : entry.overflow->pairs)
    if (pair.instance == instance) pair.slot = slot;
}

void Operation::CompactPairs() {
  const std::size_t holes = _pairs.size() - _livePairs;
  if (holes <= kHolesKept || holes <= _livePairs) return;
  std::uint32_t next = 0;
  for (const Pair& pair : _pairs) {
    if (!pair.reference) continue;
    MovePair(EntryOf(*pair.reference), pair.instance, next);
    _pairs[next++] = pair;
  }
  _pairs.resize(next);
}

}  // namespace sim
