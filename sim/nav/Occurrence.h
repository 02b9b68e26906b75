// An occurrence of the navigator: a reference at one place of a structure,
// reached from its root by instances. Its children exist once the navigator
// has built them, at the first expand.
#ifndef SIM_NAV_OCCURRENCE_H
#define SIM_NAV_OCCURRENCE_H

#include <cstdint>
#include <string>

#include "QUVIImmOccurrenceNavigate.h"
#include "sim/core/Object.h"
#include "sim/nav/OccurrenceSpan.h"

namespace sim {

class Component;
class Occurrence;
class StructureTree;

class Occurrence final : public Object<QUVIImmOccurrenceNavigate, Occurrence> {
 public:
  // QUVIImmOccurrenceNavigate, the occurrence itself: every occurrence that
  // a walk meets is navigated, and no tie of its own makes it the smaller;
  // QUVIImmContainedObject; QUVIPLMCacheCustomization and
  // QUVIPLMNavVisuUpdate, tear-offs.
  static const InterfaceList kInterfaces;

  // A root occurrence of the reference, in its tree of structure, with its
  // number in the navigator.
  Occurrence(HostCore& core, Component& reference, StructureTree& tree, std::uint32_t number)
      : Object(core), _up{nullptr}, _component(&reference), _number(number), _root(true) {
    _up.tree = &tree;
  }
  // A child of the father by the instance, in the father's tree: an
  // occurrence of the instance's reference.
  Occurrence(HostCore& core, Occurrence& father, Component& instance, std::uint32_t number)
      : Object(core), _up{&father}, _component(&instance), _number(number) {}

  // "Occ(Bike/Wheel.1)"
  std::string Label() const override { return "Occ(" + Path() + ")"; }
  // The root reference's id, then the instance ids, joined by '/'.
  std::string Path() const;

  // Null for a root.
  Occurrence* Father() const;
  // A child's is its instance's reference, which an instance keeps from
  // the structure's loading on.
  Component& Reference() const;
  Component* Instance() const { return _root ? nullptr : _component; }
  // The root's: a child stands in its father's tree.
  StructureTree& Tree() const;
  // Its number in the navigator, from 0 in the order of building: lets a
  // tree view keep its state in a plain array that grows with the
  // occurrences.
  std::uint32_t Number() const { return _number; }
  bool Built() const { return _built; }
  void MarkBuilt() { _built = true; }
  // In the order of the reference's instances; empty until built.
  OccurrenceSpan Children() const { return {_children, _childCount}; }
  // The children that the navigator built, all at once: room that lives as
  // long as the host, as the children do.
  void SetChildren(Occurrence* const* children, std::uint32_t count) {
    _children = children;
    _childCount = count;
  }
  int Redraws() const { return _redraws; }
  void CountRedraw() { ++_redraws; }
  int Customizations() const { return _customizations; }

  // Children listed irregularly, as a real navigator may list them.
  enum Irregular : unsigned {
    NullChild = 1,        // both lists begin with a null entry
    ForeignChild = 2,     // GetChildObjects ends with an object that is no occurrence
    ObjectsReversed = 4,  // GetChildObjects lists the children last first
    OccurrencesShort = 8  // GetChildOccurrences leaves the last child out
  };
  void ListChildren(unsigned irregular) { _irregular = static_cast<std::uint8_t>(irregular); }
  // The children are built at their first listing, not before.
  void BuildWhenListed(bool on) { _lazy = on; }

  // QUVIImmOccurrenceNavigate
  HRESULT GetChildObjects(QUVListValQUVBaseUnknown_var& children, int mode) override;
  HRESULT GetChildOccurrences(QUVListPtrQUVIImmOccurrenceNavigate& children, int mode) override;
  HRESULT GetFather(QUVIImmOccurrenceNavigate** father) override;
  HRESULT GetReference(QUVBaseUnknown** reference) override;
  HRESULT GetInstance(QUVBaseUnknown** instance) override;
  // QUVIImmContainedObject
  HRESULT GetContainer(QUVBaseUnknown** container);
  // QUVIPLMCacheCustomization
  HRESULT Customize(int mode);

  // Hands out one reference on the occurrence's QUVIImmOccurrenceNavigate,
  // as a cast to it would, or null.
  QUVIImmOccurrenceNavigate* Navigate() {
    void* out = nullptr;
    CastTo(Place::QUVIImmOccurrenceNavigate, &out, this, kInterfaces);
    return static_cast<QUVIImmOccurrenceNavigate*>(out);
  }

 private:
  // The listings under ListChildren.
  HRESULT IrregularChildObjects(QUVListValQUVBaseUnknown_var& children, int mode);
  HRESULT IrregularChildOccurrences(QUVListPtrQUVIImmOccurrenceNavigate& children, int mode);

  // A root's tree; any other occurrence's father, whose tree it stands in:
  // one word for both.
  union Up {
    Occurrence* father;
    StructureTree* tree;
  } _up;
  // A root's reference; any other occurrence's instance, whose reference
  // is the occurrence's: one word for both.
  Component* _component;
  // Built once and never changed: no vector, no heap block per father.
  Occurrence* const* _children = nullptr;
  std::uint32_t _childCount = 0;
  std::uint32_t _number;
  int _redraws = 0;
  int _customizations = 0;
  // The small fields together, after the large: no padding between them.
  std::uint8_t _irregular = 0;
  bool _lazy = false;
  bool _built = false;
  bool _root = false;
};

// The occurrence behind the pointer when it is the occurrence itself, which
// is also its navigation interface, known by its exact type without the
// virtual question of HostObjectOf; else null. Every redraw passes one.
inline Occurrence* KnownOccurrence(QUVBaseUnknown* pointer) {
  return IsExactly<Occurrence>(pointer) ? static_cast<Occurrence*>(pointer) : nullptr;
}

// The occurrence behind any of its pointers, or null.
Occurrence* OccurrenceOf(QUVBaseUnknown* pointer);

}  // namespace sim

#endif
