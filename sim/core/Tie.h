// An interface pointer of a host object: implements the interface by
// forwarding to the object, shares its reference count, and gives the object
// for GetImpl(0). Each interface's tie overrides the interface's operations.
// Under real lifetimes the host makes a tear-off interface's tie anew at each
// cast, with a count of its own (TieBase), and frees it at its last release.
// So a tie lives in the host's block pool, not in its arena: a freed
// tear-off's memory really goes back, and under a sanitizer a use of it is
// the sanitizer's report.
//
//   class AliasTie final : public Tie<QUVIAlias, Reference> {
//     using Tie::Tie;
//     QUVUnicodeString GetAlias() override { return Owner().Alias(); }
//   };
#ifndef SIM_CORE_TIE_H
#define SIM_CORE_TIE_H

#include <cstddef>

#include "sim/core/BlockPool.h"
#include "sim/core/HostObject.h"
#include "sim/core/Lifetimes.h"

namespace sim {

template <class Interface, class Implementation>
class Tie : public Interface, public TieBase {
 public:
  explicit Tie(Implementation& owner) : TieBase(owner), _owner(owner) {}

  // A tear-off is made at every cast and freed at its last release: its
  // memory comes from the host's pool, not from a trip through the allocator.
  static void* operator new(std::size_t size) { return BlockPool::Take(size); }
  static void operator delete(void* block, std::size_t size) { BlockPool::Give(block, size); }

  using Interface::QueryInterface;
  HRESULT QueryInterface(const IID& iid, void** out) override {
    Touch();
    // The host's own question, asked of every pointer the library passes
    // it, answered here, as the object answers it.
    if (out && IsHostObjectIid(iid)) {
      *out = static_cast<HostObject*>(&_owner);
      return S_OK;
    }
    return _owner.Query(iid, out);
  }
  ULONG AddRef() override { return IsTearOff() ? AddOwn() : _owner.Acquire(); }
  ULONG Release() override { return IsTearOff() ? DropOwn() : _owner.Drop(); }
  QUVBaseUnknown* GetImpl(int flag) override {
    Touch();
    _owner.NoteGetImpl(flag);
    return _owner.Self();
  }
  QUVBaseUnknown* Pointer() override { return this; }
  int IsAKindOf(const char* className) override {
    Touch();
    return _owner.Self()->IsAKindOf(className);
  }

 protected:
  // Every forward passes here: a call on a freed tear-off is reported.
  Implementation& Owner() const {
    Touch();
    return _owner;
  }

 private:
  Implementation& _owner;
};

}  // namespace sim

#endif
