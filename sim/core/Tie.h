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
  using InterfaceClass = Interface;
  using OwnerClass = Implementation;

  explicit Tie(Implementation& owner) : TieBase(owner) {
    static_assert(alignof(Tie) <= BlockPool::kAlignment, "the block pool aligns to 16 bytes");
    static_assert(sizeof(Tie) <= BlockPool::kLargest, "a tie is the pool's, never the allocator's");
    QUVBaseUnknown* pointer = static_cast<Interface*>(this);
    SetLayout(static_cast<std::size_t>(reinterpret_cast<char*>(static_cast<TieBase*>(this)) -
                                       reinterpret_cast<char*>(pointer)),
              sizeof(Tie));
  }

  // From the host's pool, as a tear-off is made at every cast. An
  // interface's tie adds operations, never fields: the tombstone ring gives
  // an evicted tear-off's block back by the size of Tie (TieBase).
  static void* operator new(std::size_t size) {
    assert(size == sizeof(Tie) && "a tie adds no fields to Tie");
    return BlockPool::Take(size);
  }
  static void operator delete(void* block, std::size_t size) { BlockPool::Give(block, size); }

  using Interface::QueryInterface;
  HRESULT QueryInterface(const IID& iid, void** out) override {
    Touch();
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
  // The same for an owner that the host keeps (Host::Make), never freed:
  // the tie's own state alone tells a use of a freed tear-off.
  Implementation& KeptOwner() const {
    TouchOfKept();
    return OwnerImpl();
  }

 private:
  // The owner, kept once, in TieBase.
  Implementation& OwnerImpl() const { return static_cast<Implementation&>(OwnerObject()); }
};

// A new tie of class TieClass for its owner, the maker of a line of a
// class's list: for a tear-off place, a tear-off with its own first
// reference, which the graveyard adopts.
template <class TieClass>
QUVBaseUnknown* MakeTie(HostObject& owner, Place tearOff) {
  auto* tie = new TieClass(static_cast<typename TieClass::OwnerClass&>(owner));
  if (tearOff != Place::None) {
    tie->BecomeTearOff(tearOff);
    owner.GetCore().GetGraveyard().AdoptTearOff(tie);
  }
  return static_cast<typename TieClass::InterfaceClass*>(tie);
}

// A line of a class's list: the interface's tie is of class TieClass, made
// at the first cast and kept, or for a tear-off interface made at each cast.
template <class TieClass>
constexpr Offered Made(Place place) {
  return {
      place,
      {IsTearOff(place) ? Offer::Kind::TearOff : Offer::Kind::Kept, &MakeTie<TieClass>, nullptr}};
}
// The same with a maker of the class's own, for an interface that not every
// object of the class offers: it gives null for one that lacks it.
constexpr Offered Made(Place place, QUVBaseUnknown* (*make)(HostObject&, Place)) {
  return {place, {IsTearOff(place) ? Offer::Kind::TearOff : Offer::Kind::Kept, make, nullptr}};
}

template <class Member>
struct MemberOf;
template <class Class, class Type>
struct MemberOf<Type Class::*> {
  using Owner = Class;
};

// The tie kept in the object as its member.
template <auto member>
QUVBaseUnknown* TieKeptIn(HostObject& owner) {
  return &(static_cast<typename MemberOf<decltype(member)>::Owner&>(owner).*member);
}

// A line of a class's list: the interface is the object itself, whose class
// derives from it first, so that the object's pointer is the interface's;
// an object that hands out new ties makes one of class TieClass at each
// query.
template <class TieClass>
constexpr Offered Itself(Place place) {
  return {place, {Offer::Kind::Itself, &MakeTie<TieClass>, nullptr}};
}

// A line of a class's list: the interface's tie is the object's member (an
// InPlaceTie); an object that hands out new ties makes one of class TieClass
// at each query.
template <auto member, class TieClass>
constexpr Offered InPlace(Place place) {
  return {place, {Offer::Kind::InPlace, &MakeTie<TieClass>, &TieKeptIn<member>}};
}

}  // namespace sim

#endif
