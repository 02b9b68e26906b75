/*
 * Grows the list from its in-place slot to heap blocks that double in size, and frees the last
 * block.
 */
#include "sim/nav/OccurrenceList.h"

#include <algorithm>

namespace sim {

OccurrenceList::~OccurrenceList() {
  if (_room > 1) delete[] _many;
}

Occurrence** OccurrenceList::insert(Occurrence** place, Occurrence* occurrence) {
  // Kept as an index because growing may free the block that place points into.
  const auto index = static_cast<std::size_t>(place - begin());
  if (_size == _room) {
    const std::uint32_t room = 2 * _room;
    auto* many = new Occurrence*[room];
    std::copy(begin(), end(), many);
    if (_room > 1) delete[] _many;
    _many = many;
    _room = room;
  }
  Occurrence** first = begin();
  std::copy_backward(first + index, first + _size, first + _size + 1);
  first[index] = occurrence;
  ++_size;
  return first + index;
}

}  // namespace sim
