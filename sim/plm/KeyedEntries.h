// What an operation keeps per component, by the component's dense key (1,
// 2, ...): an entry is found with no hashing at the calls that the library
// makes per node.
//
// Components enter in the order of their keys as a structure is walked, so
// entries are made a few hundred at a time: a step per component would
// cost more than the call it serves. An entry beyond a component's own is
// an empty one, as good as none.
#ifndef SIM_PLM_KEYEDENTRIES_H
#define SIM_PLM_KEYEDENTRIES_H

#include <cstddef>
#include <vector>

#include "sim/plm/Component.h"

namespace sim {

template <class Entry>
class KeyedEntries {
 public:
  // Room for the entries of that many components in all: the structure's
  // loading knows them, and the entries then never move.
  void Reserve(std::size_t components) { _entries.reserve(components); }

  // The component's entry, made when missing; moved() is called when the
  // entries moved to make room.
  template <class Moved>
  Entry& Of(const Component& component, Moved moved) {
    const std::size_t index = IndexOf(component);
    if (index >= _count) Grow(index, moved);
    return _entries[index];
  }
  Entry& Of(const Component& component) {
    return Of(component, [] {});
  }
  // The component's entry, or null when it has none.
  const Entry* Find(const Component& component) const {
    const std::size_t index = IndexOf(component);
    return index < _count ? &_entries[index] : nullptr;
  }
  Entry* Find(const Component& component) {
    const std::size_t index = IndexOf(component);
    return index < _count ? &_entries[index] : nullptr;
  }

  typename std::vector<Entry>::iterator begin() { return _entries.begin(); }
  typename std::vector<Entry>::iterator end() { return _entries.end(); }

 private:
  static std::size_t IndexOf(const Component& component) {
    return static_cast<std::size_t>(component.Plmid().Key() - 1);
  }
  template <class Moved>
  void Grow(std::size_t index, Moved moved) {
    constexpr std::size_t kEntriesAhead = 255;
    const Entry* before = _entries.data();
    // Not past the room reserved, which the entries would leave for another.
    const std::size_t room = _entries.capacity();
    const std::size_t wanted = index + 1 + kEntriesAhead;
    _entries.resize(index < room && wanted > room ? room : wanted);
    _count = _entries.size();
    if (_entries.data() != before) moved();
  }

  std::vector<Entry> _entries;  // at key - 1
  // Its size, kept: asked at every call, it would be a division.
  std::size_t _count = 0;
};

}  // namespace sim

#endif
