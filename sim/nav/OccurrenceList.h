// The occurrences of a navigator object, in order: the first one in place,
// as most references have one occurrence, and on the heap from the second.
// Iterated, indexed and grown as a vector is; a test may put null entries
// in it.
#ifndef SIM_NAV_OCCURRENCELIST_H
#define SIM_NAV_OCCURRENCELIST_H

#include <cstddef>
#include <cstdint>

namespace sim {

class Occurrence;

class OccurrenceList {
 public:
  OccurrenceList() = default;
  ~OccurrenceList();
  OccurrenceList(const OccurrenceList&) = delete;
  OccurrenceList& operator=(const OccurrenceList&) = delete;

  Occurrence** begin() { return _room > 1 ? _many : &_one; }
  Occurrence** end() { return begin() + _size; }
  Occurrence* const* begin() const { return _room > 1 ? _many : &_one; }
  Occurrence* const* end() const { return begin() + _size; }
  std::size_t size() const { return _size; }
  bool empty() const { return _size == 0; }
  Occurrence*& operator[](std::size_t index) { return begin()[index]; }
  Occurrence* operator[](std::size_t index) const { return begin()[index]; }
  Occurrence* front() const { return *begin(); }

  void push_back(Occurrence* occurrence) {
    // With room left, a store: each built occurrence comes here once.
    if (_size < _room)
      begin()[_size++] = occurrence;
    else
      insert(end(), occurrence);
  }
  void pop_back() { --_size; }
  // Inserts before the place; gives the place of the new entry.
  Occurrence** insert(Occurrence** place, Occurrence* occurrence);

 private:
  union {
    Occurrence* _one = nullptr;  // while the room is one
    Occurrence** _many;          // from the second entry on
  };
  std::uint32_t _size = 0;
  std::uint32_t _room = 1;
};

}  // namespace sim

#endif
