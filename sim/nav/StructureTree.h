// A tree of structure of the navigator: it contains copy roots and knows the
// navigator object of every reference that has a built occurrence in it.
#ifndef SIM_NAV_STRUCTURETREE_H
#define SIM_NAV_STRUCTURETREE_H

#include <string>

#include "QUVIRLKNavTOS.h"
#include "sim/core/Object.h"

namespace sim {

class NavObject;

class StructureTree final : public Object<QUVBaseUnknown> {
 public:
  StructureTree(Host& host, std::string name) : Object(host), _name(std::move(name)) {}
  std::string Label() const override { return "Tree(" + _name + ")"; }
  const std::string& Name() const { return _name; }

  void Know(NavObject& object);
  bool Knows(const NavObject& object) const;
  int Lookups() const { return _lookups; }

  // The tree's QUVIRLKNavTOS, borrowed: the host keeps it alive.
  QUVIRLKNavTOS* TOS();

  // QUVIRLKNavTOS
  HRESULT FindObject(QUVIAdpPLMIdentificator* identificator, QUVBaseUnknown** object);

 protected:
  TieBase* MakeTie(const IID& iid) override;

 private:
  std::string _name;
  int _lookups = 0;
};

}  // namespace sim

#endif
