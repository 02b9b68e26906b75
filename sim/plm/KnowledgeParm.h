// A knowledge parameter: the current value of one attribute of one
// component. The operation keeps the value (AttributeStore); the parameter,
// made when it is first handed out, reads it there.
#ifndef SIM_PLM_KNOWLEDGEPARM_H
#define SIM_PLM_KNOWLEDGEPARM_H

#include <cstdint>
#include <string>

#include "QUVIRuxParm.h"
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

class KnowledgeParm final : public Object<QUVIRuxParm, KnowledgeParm> {
 public:
  // QUVIRuxParm: the parameter itself, as it is made to be handed out as
  // one; no tie of its own.
  static const InterfaceList kInterfaces;

  // The parameter of the component's attribute, labelled
  // "Parm(component.name)" when asked.
  KnowledgeParm(HostCore& core, const StoredAttribute& attribute, const Component& component)
      : Object(core), _attribute(&attribute), _component(&component) {}
  std::string Label() const override;
  short Value() const { return _attribute->value; }
  // The operation moved the attribute.
  void Moved(const StoredAttribute& attribute) { _attribute = &attribute; }

  // QUVIRuxParm
  QUVUnicodeString ValueAsString() override;

 private:
  // Two words: a large operation hands out a parameter per attribute.
  const StoredAttribute* _attribute;
  const Component* _component;
};

}  // namespace sim

#endif
