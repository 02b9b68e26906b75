// What a scenario expects of the library after each notification, modelled
// on the library's documented behaviour: a piece that the host withholds or
// gives back null skips the work that needs it, and nothing else.
#ifndef TESTS_SOAK_INVARIANTS_H
#define TESTS_SOAK_INVARIANTS_H

#include <string>
#include <utility>
#include <vector>

#include "QUVBaseUnknown.h"
#include "sim/plm/Plm.h"

namespace sim {
class Host;
class NavObject;
class StructureTree;
}  // namespace sim

namespace soak {

using PairKey = std::pair<const sim::Component*, const sim::Component*>;

// What the library can reach of the host now, taken before a notification.
class Reach {
 public:
  Reach(sim::Host& host, bool operationCurrent);

  // A desk session that gives the current operation with its interface.
  bool Operation() const { return _operation; }
  // The navigator object into which an expand pushes the values of the
  // reference component, or null when the push cannot find it.
  sim::NavObject* PushTarget(sim::Component& reference) const;
  // The navigator object into which a modification event writes the values
  // of the component, or null.
  sim::NavObject* ModifTarget(sim::Component& component) const;

 private:
  bool Findable(const sim::NavObject& object) const;

  sim::Host& _host;
  bool _operation;
  std::vector<sim::StructureTree*> _trees;  // the root tree list, in order
};

// After a handled expand: every reference component of the operation whose
// navigator object can be found and takes values shows the operation's
// current values. Empty when so, else what is wrong.
std::string CheckPushed(sim::Host& host, const Reach& reach);

// The pairs that a handled expand of the object must leave in the
// operation: every candidate pair of the walk from the expanded occurrence,
// when the expanded node has a component to start from.
std::vector<PairKey> WalkPairs(sim::Host& host, QUVBaseUnknown* expanded);

// What one manager's handling of a removal of these objects asks of the
// host: the pairs that it passes to RemoveComponent (each occurrence's
// branch, grown through only-child fathers, with all its descendants), and
// its listings of children: each father that its climbs pass, once for the
// whole notification, and each occurrence of each branch.
struct BranchRemoval {
  std::vector<PairKey> pairs;
  long listings = 0;
};
BranchRemoval RemovalOf(const std::vector<QUVBaseUnknown*>& objects);

// After a handled modification event: the navigator object of every
// modified component that can be found and takes values shows the new text
// of each attribute that the event gives a value for.
std::string CheckModified(const Reach& reach, const std::vector<sim::Modification>& modified);

// The operation's pairs, in order.
std::vector<PairKey> PairsOf(const sim::Operation& operation);
std::string Describe(const PairKey& pair);

}  // namespace soak

#endif
