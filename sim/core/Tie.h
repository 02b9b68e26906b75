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

#include <cassert>
#include <cstddef>

#include "sim/core/BlockPool.h"
#include "sim/core/HostObject.h"
#include "sim/core/Lifetimes.h"

namespace sim {

template <class Interface, class Implementation>
class Tie : public Interface, public TieBase {
 public:
  explicit Tie(Implementation& owner) : TieBase(owner) {
    static_assert(alignof(Tie) <= BlockPool::kAlignment, "the block pool aligns to 16 bytes");
    static_assert(sizeof(Tie) <= BlockPool::kLargest, "a tie is the pool's, never the allocator's");
    QUVBaseUnknown* pointer = static_cast<Interface*>(this);
    SetLayout(static_cast<std::size_t>(reinterpret_cast<char*>(static_cast<TieBase*>(this)) -
                                       reinterpret_cast<char*>(pointer)),
              sizeof(Tie));
  }

  // A tear-off is made at every cast and freed at its last release: its
  // memory comes from the host's pool, not from a trip through the allocator.
  // An interface's tie adds operations, never fields: the tombstone ring
  // gives an evicted tear-off's block back by the size of Tie (TieBase).
  static void* operator new(std::size_t size) {
    assert(size == sizeof(Tie) && "a tie adds no fields to Tie");
    return BlockPool::Take(size);
  }
  static void operator delete(void* block, std::size_t size) { BlockPool::Give(block, size); }

  using Interface::QueryInterface;
  HRESULT QueryInterface(const IID& iid, void** out) override {
    Touch();
    // The object's own cast answers, the host's own question included: a
    // class's short way to its tear-offs serves its ties too.
    return OwnerImpl().QueryInterface(iid, out);
  }
  ULONG AddRef() override { return IsTearOff() ? AddOwn() : OwnerImpl().Acquire(); }
  ULONG Release() override { return IsTearOff() ? DropOwn() : OwnerImpl().Drop(); }
  QUVBaseUnknown* GetImpl(int flag) override {
    Touch();
    OwnerImpl().NoteGetImpl(flag);
    return OwnerImpl().Self();
  }
  int IsAKindOf(const char* className) override {
    Touch();
    return OwnerImpl().Self()->IsAKindOf(className);
  }

 protected:
  // Every forward passes here: a call on a freed tear-off is reported.
  Implementation& Owner() const {
    Touch();
    return OwnerImpl();
  }

 private:
  // The owner, kept once, in TieBase: a tear-off is made at every cast, so
  // its size counts.
  Implementation& OwnerImpl() const { return static_cast<Implementation&>(OwnerObject()); }
};

template <class TearOff, class Owner>
bool HostObject::CastToTearOff(Owner& owner, const IID& iid, const IID& tearOffIid, void** out) {
  // The host numbers its identifiers in the order of its table.
  return out && iid == tearOffIid && PlainQueries() &&
         HandOutTearOff<TearOff>(
             owner, static_cast<std::uint8_t>(tearOffIid.Data1 - kFirstInterfaceNumber), out);
}

template <class TearOff, class Owner>
bool HostObject::HandOutTearOff(Owner& owner, std::uint8_t place, void** out) {
  if (_freed || !_core->RealLifetimes()) return false;
  TieBase* tie = new TearOff(owner);
  tie->BecomeTearOff(place);
  _core->GetGraveyard().AdoptTearOff(tie);
  *out = tie->Pointer();
  return true;
}

}  // namespace sim

#endif
