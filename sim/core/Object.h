// A host object of a given host class: the class's operations come from the
// derived class, reference counting and interface casts from HostObject, the
// interfaces it offers from the derived class's list (HostObject.h).
//
//   class Session final : public Object<QUVPLMDeskSession> { ... };
//   class Occurrence final : public Object<QUVIImmOccurrenceNavigate, Occurrence> {
//     static const InterfaceList kInterfaces;  // defined with ListOf
//   };
#ifndef SIM_CORE_OBJECT_H
#define SIM_CORE_OBJECT_H

#include "sim/core/HostObject.h"

namespace sim {

// The interfaces of Derived: its kInterfaces, or none for a class that
// offers only QUVBaseUnknown (Derived void).
template <class Derived>
const InterfaceList& InterfacesOf() {
  return Derived::kInterfaces;
}
template <>
inline const InterfaceList& InterfacesOf<void>() {
  static constexpr InterfaceList kBaseUnknownAlone = ListOf();
  return kBaseUnknownAlone;
}

template <class Base, class Derived = void>
class Object : public Base, public HostObject {
 public:
  explicit Object(HostCore& core) : HostObject(core) {}

  using Base::QueryInterface;
  HRESULT QueryInterface(const IID& iid, void** out) override {
    return Cast(iid, out, this, InterfacesOf<Derived>());
  }
  ULONG AddRef() override { return Acquire(); }
  ULONG Release() override { return Drop(); }
  QUVBaseUnknown* GetImpl(int flag) override {
    NoteGetImpl(flag);
    return this;
  }
  QUVBaseUnknown* Self() override { return this; }
  const InterfaceList& Interfaces() const override { return InterfacesOf<Derived>(); }
};

}  // namespace sim

#endif
