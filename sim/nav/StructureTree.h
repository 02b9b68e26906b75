// A tree of structure of the navigator: it contains copy roots and knows the
// navigator object of every reference that has a built occurrence in it.
#ifndef SIM_NAV_STRUCTURETREE_H
#define SIM_NAV_STRUCTURETREE_H

#include <string>

#include "QUVIRLKNavTOS.h"
#include "sim/core/InPlaceTie.h"
#include "sim/core/Object.h"

namespace sim {

class NavObject;

// The tree's QUVIRLKNavTOS, on an InPlaceTie or a Tie. Its forward is made
// in StructureTree.cpp, for both bases, beside the call.
template <class Base>
class TOSTie final : public Base {
 public:
  using Base::Base;
  HRESULT FindObject(QUVIAdpPLMIdentificator* identificator, QUVBaseUnknown** object) override;
};

class StructureTree final : public Object<QUVBaseUnknown, StructureTree> {
 public:
  // QUVIRLKNavTOS in place.
  static const InterfaceList kInterfaces;

  StructureTree(HostCore& core, std::string name) : Object(core), _name(std::move(name)) {}
  std::string Label() const override { return "Tree(" + _name + ")"; }
  const std::string& Name() const { return _name; }

  bool Knows(const NavObject& object) const;
  int Lookups() const { return _lookups; }

  // The tree's QUVIRLKNavTOS, borrowed: the host keeps it alive.
  QUVIRLKNavTOS* TOS();

  // QUVIRLKNavTOS, inline in the tie's forward.
  HRESULT FindObject(QUVIAdpPLMIdentificator* identificator, QUVBaseUnknown** object);

 private:
  std::string _name;
  int _lookups = 0;
  TOSTie<InPlaceTie<QUVIRLKNavTOS, StructureTree>> _tos{*this};
};

// Made in StructureTree.cpp; the tie that MakeTie makes is made there alone.
extern template class TOSTie<InPlaceTie<QUVIRLKNavTOS, StructureTree>>;

}  // namespace sim

#endif
