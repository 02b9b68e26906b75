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

Operation::MorePairs& Operation::MoreOf(PairEntry& entry) {
  if (!entry.more) {
    _morePairs.push_back(std::make_unique<MorePairs>());
    entry.more = static_cast<std::uint32_t>(_morePairs.size());
  }
  return *FindMore(entry);
}

std::uint32_t Operation::FindAnyPair(const PairEntry& entry, const Component* instance) const {
  const MorePairs* more = FindMore(entry);
  if (more && more->index) {
    auto found = more->index->find(instance);
    return found == more->index->end() ? kNoSlot : found->second;
  }
  if (entry.firstSlot == kNoSlot) return kNoSlot;
  if (entry.firstInstance == KeyOf(instance)) return entry.firstSlot;
  if (more)
    for (const PairRef& pair : more->pairs)
      if (pair.instance == instance) return pair.slot;
  return kNoSlot;
}

void Operation::AddAnyPair(PairEntry& entry, const Component* instance, std::uint32_t slot) {
  if (MorePairs* more = FindMore(entry); more && more->index) {
    more->index->emplace(instance, slot);
    return;
  }
  if (entry.firstSlot == kNoSlot) {
    entry.firstInstance = KeyOf(instance);
    entry.firstSlot = slot;
    return;
  }
  MorePairs& more = MoreOf(entry);
  more.pairs.push_back({instance, slot});
  if (more.pairs.size() + 1 <= kScannedPairs) return;
  more.index = std::make_unique<std::unordered_map<const Component*, std::uint32_t>>();
  more.index->emplace(ByKey(Components(), entry.firstInstance), entry.firstSlot);
  for (const PairRef& pair : more.pairs) more.index->emplace(pair.instance, pair.slot);
  entry.firstInstance = 0;
  entry.firstSlot = kNoSlot;
  decltype(more.pairs)().swap(more.pairs);
}

std::uint32_t Operation::TakePair(PairEntry& entry, const Component* instance) {
  MorePairs* more = FindMore(entry);
  if (more && more->index) {
    auto& index = *more->index;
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

void Operation::MovePair(PairEntry& entry, const Component* instance, std::uint32_t slot) {
  MorePairs* more = FindMore(entry);
  if (more && more->index) {
    (*more->index)[instance] = slot;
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

void Operation::CompactPairs() {
  const std::size_t holes = _pairs.size() - _livePairs;
  if (holes <= kHolesKept || holes <= _livePairs) return;
  const std::vector<Component*>& components = Components();
  std::uint32_t next = 0;
  for (const KeyedPair& pair : _pairs) {
    if (!pair.reference) continue;
    MovePair(_pairEntries.Of(*ByKey(components, pair.reference)), ByKey(components, pair.instance),
             next);
    _pairs[next++] = pair;
  }
  _pairs.resize(next);
}

}  // namespace sim
