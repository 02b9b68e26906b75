// An interface pointer of a host object: implements the interface by
// forwarding to the object, shares its reference count, and gives the object
// for GetImpl(0). Each interface's tie overrides the interface's operations.
// A tie lives exactly as long as its object: its memory comes from the
// current host's arena and goes back with the host.
//
//   class AliasTie final : public Tie<QUVIAlias, Reference> {
//     using Tie::Tie;
//     QUVUnicodeString GetAlias() override { return Owner().Alias(); }
//   };
#ifndef SIM_CORE_TIE_H
#define SIM_CORE_TIE_H

#include "sim/core/HostObject.h"

namespace sim {

template <class Interface, class Implementation>
class Tie : public Interface {
 public:
  explicit Tie(Implementation& owner) : _owner(owner) {}

  static void* operator new(std::size_t size) { return TieMemory(size); }
  static void operator delete(void*) {}

  using Interface::QueryInterface;
  HRESULT QueryInterface(const IID& iid, void** out) override { return _owner.Query(iid, out); }
  ULONG AddRef() override { return _owner.Acquire(); }
  ULONG Release() override { return _owner.Drop(); }
  QUVBaseUnknown* GetImpl(int) override { return _owner.Self(); }
  int IsAKindOf(const char* className) override { return _owner.Self()->IsAKindOf(className); }

 protected:
  Implementation& Owner() const { return _owner; }

 private:
  Implementation& _owner;
};

}  // namespace sim

#endif
