// The operation's modification events published from inside its own calls.
#include "sim/Host.h"
#include "sim/plm/Component.h"
#include "sim/plm/Operation.h"
#include "sim/plm/Plm.h"

namespace sim {

// The value is noted for Update before the test of _publishing, so one that a handler sets during
// an event is still reported by a later Update, though it raises no event now.
void Operation::AfterSetAttributeValue(Component& component, const char* name, short value) {
  if (_reentry & InsideUpdate) _setSinceUpdate.emplace_back(&component, name);
  if (!(_reentry & InsideSetAttributeValue) || _publishing) return;
  _publishing = true;
  ++_nestedPublications;
  GetHost().GetPlm().PublishModificationsFrom(this,
                                              {{&component, {name}, {std::to_string(value)}, {}}});
  _publishing = false;
}

void Operation::AfterUpdate() {
  std::vector<std::pair<Component*, std::string>> set;
  // The list is taken before any test, so each Update empties it even when nothing is published,
  // and what handlers set during the event gathers in a fresh list.
  set.swap(_setSinceUpdate);
  if (!(_reentry & InsideUpdate) || _publishing || set.empty()) return;
  // One modified object per component, with its names in the order set.
  std::vector<Modification> modified;
  for (const auto& entry : set) {
    // This pointer serves one round only, as adding a component to the vector may move the others.
    Modification* into = nullptr;
    for (Modification& modification : modified)
      if (modification.component == entry.first) into = &modification;
    if (!into) {
      modified.push_back({entry.first, {}, {}, {}});
      into = &modified.back();
    }
    short value = 0;
    bool known = false;
    for (const std::string& name : into->names) known |= name == entry.second;
    // The value is read now, not when it was set: a name set to 3 and then to 5 is listed once,
    // with 5.
    if (known || !Value(*entry.first, entry.second, value)) continue;
    into->names.push_back(entry.second);
    into->values.push_back(std::to_string(value));
  }
  _publishing = true;
  ++_nestedPublications;
  GetHost().GetPlm().PublishModificationsFrom(this, std::move(modified));
  _publishing = false;
}

}  // namespace sim
