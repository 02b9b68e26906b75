// The components by id: an open-addressed table of their keys, hashed by
// the component's own id, so that an id is kept once, in its component, and
// a structure of a million parts costs four bytes a slot, no node per
// component.
#ifndef SIM_PLM_COMPONENTINDEX_H
#define SIM_PLM_COMPONENTINDEX_H

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace sim {

class Component;

class ComponentIndex {
 public:
  // The components by key - 1, which the host keeps.
  explicit ComponentIndex(const std::vector<Component*>& components) : _components(components) {}
  ComponentIndex(const ComponentIndex&) = delete;
  ComponentIndex& operator=(const ComponentIndex&) = delete;

  // Room for that many components in all, so that adding them rehashes nothing.
  void Reserve(std::size_t count);
  // The component of that id, or null.
  Component* Find(std::string_view id) const;
  // The place of the id: the key of the component there, or 0 in the empty
  // slot that Add(place, key) fills; valid until the next Add.
  std::uint32_t* Place(std::string_view id);
  void Add(std::uint32_t* place, std::uint32_t key);

 private:
  std::size_t SlotOf(std::string_view id) const;
  void Rehash(std::size_t slots);

  const std::vector<Component*>& _components;
  std::vector<std::uint32_t> _slots;  // a power of two in size, at most half full; 0 empty
  std::size_t _count = 0;
};

}  // namespace sim

#endif
