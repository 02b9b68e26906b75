// An interface tie that lives inside its object, for an interface that the
// host keeps rather than tears off: it forwards to the object and shares its
// count, as a Tie does, without a tear-off's own count and links, a heap
// block of its own or an entry in the object's chain of ties. Its class
// lists it with InPlace (Tie.h); HandOutNewTies still makes a new Tie at each
// query, so an interface's forwarding is written once for both:
//
//   template <class Base>
//   class TOSTie final : public Base {
//    public:
//     using Base::Base;
//     HRESULT FindObject(...) override { return this->Owner().FindObject(...); }
//   };
//   TOSTie<InPlaceTie<QUVIRLKNavTOS, StructureTree>> _tos{*this};  // the member
//   InPlace<&StructureTree::_tos, TOSTie<Tie<QUVIRLKNavTOS, StructureTree>>>(
//       Place::QUVIRLKNavTOS)                                      // its line
#ifndef SIM_CORE_INPLACETIE_H
#define SIM_CORE_INPLACETIE_H

#include "sim/core/HostObject.h"

namespace sim {

template <class Interface, class Implementation>
class InPlaceTie : public Interface {
 public:
  explicit InPlaceTie(Implementation& owner) : _owner(owner) {}
  InPlaceTie(const InPlaceTie&) = delete;
  InPlaceTie& operator=(const InPlaceTie&) = delete;

  using Interface::QueryInterface;
  HRESULT QueryInterface(const IID& iid, void** out) override {
    Touch();
    return _owner.QueryInterface(iid, out);
  }
  ULONG AddRef() override { return _owner.Acquire(); }
  ULONG Release() override { return _owner.Drop(); }
  QUVBaseUnknown* GetImpl(int flag) override {
    Touch();
    _owner.NoteGetImpl(flag);
    return _owner.Self();
  }
  int IsAKindOf(const char* className) override {
    Touch();
    return _owner.Self()->IsAKindOf(className);
  }
  // The owner, for the host's own lookups by the tie's exact type: a use of
  // a freed owner is reported, as the host's own question reports it.
  Implementation& OwnerForHost() const { return Owner(); }

 protected:
  // Every forward passes here, as through a Tie.
  Implementation& Owner() const {
    Touch();
    return _owner;
  }

 private:
  void Touch() const { _owner.Touch(); }

  Implementation& _owner;
};

}  // namespace sim

#endif
