// A knowledge parameter: the current value of one attribute of one
// component. The operation keeps the value (AttributeStore); the parameter,
// made when it is first handed out, reads it there.
#ifndef SIM_PLM_KNOWLEDGEPARM_H
#define SIM_PLM_KNOWLEDGEPARM_H

#include <cstdint>
#include <string>

#include "QUVIRuxParm.h"
#include "sim/core/InPlaceTie.h"
#include "sim/core/Object.h"

namespace sim {

class Component;
class KnowledgeParm;

// One attribute of one component as the operation keeps it: two words, as
// a large operation keeps two for every component.
struct StoredAttribute {
  KnowledgeParm* parm;  // null until the value is first handed out as one
  short value;
  std::uint32_t name;  // its number among the host's names (Names)
};

// The parameter's QUVIRuxParm, on an InPlaceTie or a Tie.
template <class Base>
class ParmTie final : public Base {
 public:
  using Base::Base;
  QUVUnicodeString ValueAsString() override;
};

class KnowledgeParm final : public Object<QUVBaseUnknown, KnowledgeParm> {
 public:
  // QUVIRuxParm in place: a parameter is made to be handed out as one.
  static const InterfaceList kInterfaces;

  // The parameter of the component's attribute, labelled
  // "Parm(component.name)" when asked.
  KnowledgeParm(HostCore& core, const StoredAttribute& attribute, const Component& component)
      : Object(core), _attribute(&attribute), _component(&component) {}
  std::string Label() const override;
  short Value() const { return _attribute->value; }
  // The operation moved the attribute.
  void Moved(const StoredAttribute& attribute) { _attribute = &attribute; }

 private:
  // Two words: a large operation hands out a parameter per attribute.
  const StoredAttribute* _attribute;
  const Component* _component;
  ParmTie<InPlaceTie<QUVIRuxParm, KnowledgeParm>> _tie{*this};
};

}  // namespace sim

#endif
