// A host object of a given host class: the class's operations come from the
// derived class, reference counting and interface casts from HostObject.
//
//   class Session final : public Object<QUVPLMDeskSession> { ... };
#ifndef SIM_CORE_OBJECT_H
#define SIM_CORE_OBJECT_H

#include "sim/core/HostObject.h"

namespace sim {

template <class Base>
class Object : public Base, public HostObject {
 public:
  explicit Object(HostCore& core) : HostObject(core) {}

  using Base::QueryInterface;
  HRESULT QueryInterface(const IID& iid, void** out) override {
    // The host's own question, asked of every pointer the library passes
    // it, answered before the interface search.
    if (!out) return E_INVALIDARG;
    if (IsHostObjectIid(iid)) {
      *out = static_cast<HostObject*>(this);
      return S_OK;
    }
    return Cast(iid, out);
  }
  ULONG AddRef() override { return Acquire(); }
  ULONG Release() override { return Drop(); }
  QUVBaseUnknown* GetImpl(int flag) override {
    NoteGetImpl(flag);
    return this;
  }
  QUVBaseUnknown* Self() override { return this; }
};

}  // namespace sim

#endif
