// What a test makes an operation do wrong, as a real operation may: refuse
// pairs, give a component's values fewer, more or in another order than its
// names.
#ifndef SIM_PLM_OPERATIONFAULTS_H
#define SIM_PLM_OPERATIONFAULTS_H

#include <unordered_set>
#include <utility>
#include <vector>

namespace sim {

class Component;

class OperationFaults {
 public:
  // AddComponent refuses (E_FAIL) every new pair of the reference.
  void Refuse(const Component& reference, bool on = true);
  // AddComponent refuses (E_FAIL) that one pair only, the others of its
  // reference being taken.
  void RefusePair(const Component& reference, const Component* instance, bool on = true);
  // GetAttributes gives the component one value fewer than names, one
  // more, or its values in the reverse order of the names.
  void ShortenValues(const Component& component, bool on = true);
  void LengthenValues(const Component& component, bool on = true);
  void MisalignValues(const Component& component, bool on = true);

  // Told without a hashing while none is switched on.
  bool Refuses(const Component* reference, const Component* instance) const {
    return Switched(_refused, reference) ||
           (!_refusedPairs.empty() && RefusesPair(reference, instance));
  }
  bool Shortens(const Component* component) const { return Switched(_shortened, component); }
  bool Lengthens(const Component* component) const { return Switched(_lengthened, component); }
  bool Misaligns(const Component* component) const { return Switched(_misaligned, component); }

 private:
  using Set = std::unordered_set<const Component*>;
  static bool Switched(const Set& switched, const Component* component) {
    return !switched.empty() && switched.count(component) != 0;
  }
  static void Switch(Set& set, const Component& component, bool on);
  bool RefusesPair(const Component* reference, const Component* instance) const;

  Set _refused;
  Set _shortened;
  Set _lengthened;
  Set _misaligned;
  std::vector<std::pair<const Component*, const Component*>> _refusedPairs;
};

}  // namespace sim

#endif
