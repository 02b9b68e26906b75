// The components by id: an open-addressed table of pointers, hashed by the
// component's own id, so that an id is kept once, in its component, and a
// structure of a hundred thousand parts costs no node per component.
#ifndef SIM_PLM_COMPONENTINDEX_H
#define SIM_PLM_COMPONENTINDEX_H

#include <cstddef>
#include <string_view>
#include <vector>

namespace sim {

class Component;

class ComponentIndex {
 public:
  // Room for that many components in all, so that adding them rehashes nothing.
  void Reserve(std::size_t count);
  // The component of that id, or null.
  Component* Find(std::string_view id) const;
  // The place of the id: the component there, or the empty slot that
  // Add(place, component) fills; valid until the next Add.
  Component** Place(std::string_view id);
  void Add(Component** place, Component& component);

 private:
  std::size_t SlotOf(std::string_view id) const;
  void Rehash(std::size_t slots);

  std::vector<Component*> _slots;  // a power of two in size, at most half full
  std::size_t _count = 0;
};

}  // namespace sim

#endif
