// The PLM copy operation of the substitute host: the component pairs it
// holds, in the order they were added, and per component its attributes in
// the order they were first set. It is also the publisher of the
// operation's modification events.
#ifndef SIM_PLM_OPERATION_H
#define SIM_PLM_OPERATION_H

#include <list>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "QUVIPLMOperation.h"
#include "QUVIRuxParm.h"
#include "sim/core/Object.h"

namespace sim {

class Component;

// A knowledge parameter: the current value of one attribute of one component.
class KnowledgeParm final : public Object<QUVBaseUnknown> {
 public:
  KnowledgeParm(Host& host, std::string label, short value)
      : Object(host), _label(std::move(label)), _value(value) {}
  std::string Label() const override { return _label; }
  short Value() const { return _value; }
  void SetValue(short value) { _value = value; }

 protected:
  QUVBaseUnknown* MakeTie(const IID& iid) override;

 private:
  std::string _label;
  short _value;
};

class Operation final : public Object<QUVBaseUnknown> {
 public:
  struct Pair {
    Component* reference;
    Component* instance;  // null when none
  };
  struct Attribute {
    std::string name;
    KnowledgeParm* parm;
  };

  explicit Operation(Host& host) : Object(host) {}
  std::string Label() const override { return "Operation"; }

  // Host side.
  std::vector<Pair> Pairs() const;
  bool Holds(const Component* reference, const Component* instance) const;
  std::size_t PairCount() const { return _pairs.size(); }
  // The attributes of the component, empty when it has none.
  const std::vector<Attribute>& Attributes(const Component& component) const;
  // The value of the attribute, or false when the component has none.
  bool Value(const Component& component, const std::string& name, short& value) const;
  // Sets the attribute as the operation itself would, and gives its parameter.
  KnowledgeParm& Set(Component& component, const std::string& name, short value);
  int Updates() const { return _updates; }
  // Faults: AddComponent refuses (E_FAIL) every new pair of the reference;
  // GetAttributes gives the component one value fewer than names.
  void Refuse(const Component& reference, bool on = true);
  void ShortenValues(const Component& component, bool on = true);

  // QUVIPLMOperation
  HRESULT AddComponent(QUVIPLMComponent* reference, QUVIPLMComponent* instance);
  HRESULT RemoveComponent(QUVIPLMComponent* reference, QUVIPLMComponent* instance);
  HRESULT GetComponents(QUVListPtrQUVIPLMComponent& references,
                        QUVListPtrQUVIPLMComponent& instances, int filter);
  HRESULT SetAttributeValue(QUVIPLMComponent* component, const QUVString& name, short value);
  HRESULT GetAttributeValue(QUVIPLMComponent* component, const QUVString& name, short& value);
  HRESULT Update();
  HRESULT GetAttributes(const QUVPLMID& plmid, QUVListValQUVString& names,
                        QUVListValQUVIRuxParm_var& values);

 protected:
  QUVBaseUnknown* MakeTie(const IID& iid) override;

 private:
  struct PairHash {
    std::size_t operator()(const std::pair<const Component*, const Component*>& key) const {
      return std::hash<const void*>()(key.first) * 31u ^ std::hash<const void*>()(key.second);
    }
  };
  using PairKey = std::pair<const Component*, const Component*>;

  std::list<Pair> _pairs;
  std::unordered_map<PairKey, std::list<Pair>::iterator, PairHash> _pairIndex;
  std::unordered_map<const Component*, std::vector<Attribute>> _attributes;
  int _updates = 0;
  std::unordered_set<const Component*> _refused;
  std::unordered_set<const Component*> _shortened;
};

}  // namespace sim

#endif
