#include "sim/plm/ComponentIndex.h"

#include <functional>

#include "sim/plm/Component.h"

namespace sim {

namespace {
constexpr std::size_t kFirstSlots = 16;
}  // namespace

void ComponentIndex::Reserve(std::size_t count) {
  std::size_t slots = kFirstSlots;
  while (slots < 2 * count) slots *= 2;
  if (slots > _slots.size()) Rehash(slots);
}

std::size_t ComponentIndex::SlotOf(std::string_view id) const {
  // Linear probing from the hash: the table is at most half full.
  const std::size_t mask = _slots.size() - 1;
  std::size_t slot = std::hash<std::string_view>()(id) & mask;
  while (_slots[slot] && _components[_slots[slot] - 1]->Id() != id) slot = (slot + 1) & mask;
  return slot;
}

Component* ComponentIndex::Find(std::string_view id) const {
  if (_slots.empty()) return nullptr;
  const std::uint32_t key = _slots[SlotOf(id)];
  return key ? _components[key - 1] : nullptr;
}

std::uint32_t* ComponentIndex::Place(std::string_view id) {
  // Room for one more first, so that the place stays valid for Add.
  if (2 * (_count + 1) > _slots.size()) Rehash(_slots.empty() ? kFirstSlots : 2 * _slots.size());
  return &_slots[SlotOf(id)];
}

void ComponentIndex::Add(std::uint32_t* place, std::uint32_t key) {
  *place = key;
  ++_count;
}

void ComponentIndex::Rehash(std::size_t slots) {
  std::vector<std::uint32_t> old(slots, 0);
  old.swap(_slots);
  for (const std::uint32_t key : old)
    if (key) _slots[SlotOf(_components[key - 1]->Id())] = key;
}

}  // namespace sim
