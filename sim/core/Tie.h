// An interface pointer of a host object: implements the interface by
// forwarding to the object, shares its reference count, and gives the object
// for GetImpl(0). Each interface's tie overrides the interface's operations.
// Under real lifetimes the host makes a tear-off interface's tie anew at each
// cast, with a count of its own (TieBase), and frees it at its last release.
// So a tie lives on the heap, not in the host's arena: a freed tear-off's
// memory really goes back, and a use of it is a sanitizer's report.
//
//   class AliasTie final : public Tie<QUVIAlias, Reference> {
//     using Tie::Tie;
//     QUVUnicodeString GetAlias() override { return Owner().Alias(); }
//   };
#ifndef SIM_CORE_TIE_H
#define SIM_CORE_TIE_H

#include "sim/core/HostObject.h"
#include "sim/core/Lifetimes.h"

namespace sim {

template <class Interface, class Implementation>
class Tie : public Interface, public TieBase {
 public:
  explicit Tie(Implementation& owner) : TieBase(owner), _owner(owner) {}

  using Interface::QueryInterface;
  HRESULT QueryInterface(const IID& iid, void** out) override {
    Touch();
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
