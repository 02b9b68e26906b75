// Library-internal: a set of object addresses for the expand's push, which
// meets every reference component of the operation, and for the fathers that
// a removal has listed. Open addressing in one array: no allocation per
// element, as a node-based set would make one per component of the operation.
//
//   ObjectSet pushed(count);
//   if (pushed.Insert(object)) ...  // the first time only
//   if (pushed.Contains(object)) ...
#ifndef PLMCOPY_EDITING_OBJECTSET_H
#define PLMCOPY_EDITING_OBJECTSET_H

#include <climits>
#include <cstddef>
#include <cstdint>
#include <vector>

class ObjectSet {
 public:
  // Room for `expected` objects without growing.
  explicit ObjectSet(std::size_t expected) {
    while (_capacity < 2 * expected) {
      _capacity *= 2;
      --_shift;
    }
    _slots.assign(_capacity, nullptr);
  }

  // Adds the object, which is not null; false when it was there already.
  bool Insert(const void* object) {
    if (2 * (_count + 1) > _capacity) Grow();
    const void*& slot = SlotOf(object);
    if (slot == object) return false;
    slot = object;
    ++_count;
    return true;
  }

  bool Contains(const void* object) const { return _slots[SlotIndex(object)] == object; }

 private:
  // The index of the object's slot, or of the empty slot where it belongs.
  std::size_t SlotIndex(const void* object) const {
    // Addresses share their low bits: the product's high bits spread them.
    const auto address = static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(object));
    const std::size_t home = (address * static_cast<std::size_t>(0x9E3779B97F4A7C15ULL)) >> _shift;
    const std::size_t mask = _capacity - 1;
    std::size_t i = home;
    while (_slots[i] && _slots[i] != object) i = (i + 1) & mask;
    return i;
  }
  const void*& SlotOf(const void* object) { return _slots[SlotIndex(object)]; }

  void Grow() {
    std::vector<const void*> old;
    old.swap(_slots);
    _capacity *= 2;
    --_shift;
    _slots.assign(_capacity, nullptr);
    for (const void* object : old)
      if (object) SlotOf(object) = object;
  }

  std::size_t _capacity = 2;
  unsigned _shift = sizeof(std::size_t) * CHAR_BIT - 1;  // keeps log2(_capacity) bits
  std::size_t _count = 0;
  std::vector<const void*> _slots;
};

#endif
