#include "sim/plm/OperationFaults.h"

#include <algorithm>

namespace sim {

void OperationFaults::Switch(Set& set, const Component& component, bool on) {
  if (on)
    set.insert(&component);
  else
    set.erase(&component);
}

void OperationFaults::Refuse(const Component& reference, bool on) {
  Switch(_refused, reference, on);
}

void OperationFaults::RefusePair(const Component& reference, const Component* instance, bool on) {
  const std::pair<const Component*, const Component*> pair(&reference, instance);
  _refusedPairs.erase(std::remove(_refusedPairs.begin(), _refusedPairs.end(), pair),
                      _refusedPairs.end());
  if (on) _refusedPairs.push_back(pair);
}

void OperationFaults::ShortenValues(const Component& component, bool on) {
  Switch(_shortened, component, on);
}

void OperationFaults::LengthenValues(const Component& component, bool on) {
  Switch(_lengthened, component, on);
}

void OperationFaults::MisalignValues(const Component& component, bool on) {
  Switch(_misaligned, component, on);
}

bool OperationFaults::RefusesPair(const Component* reference, const Component* instance) const {
  const std::pair<const Component*, const Component*> pair(reference, instance);
  return std::find(_refusedPairs.begin(), _refusedPairs.end(), pair) != _refusedPairs.end();
}

}  // namespace sim
