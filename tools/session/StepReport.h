// What one step (a command that publishes a notification) changed in the
// host, computed from the host's state before and after it: the report line
// that the front ends show after each such command.
//
//   const HostSnapshot before = TakeSnapshot(host);
//   host.Expand("CargoBike");
//   out << ReportLine(CompareWithNow(host, before)) << '\n';
#ifndef PLMCOPY_SESSION_STEPREPORT_H
#define PLMCOPY_SESSION_STEPREPORT_H

#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace sim {
class Host;
class Component;
class NavObject;
class Occurrence;
}  // namespace sim

namespace plmsim {

// An operation's pair: the reference and the instance, null when none.
using PairKey = std::pair<const sim::Component*, const sim::Component*>;
struct PairKeyHash {
  std::size_t operator()(const PairKey& pair) const;
};

// The host's counters before a step, flat and in the host's own order, so
// that taking them and comparing with them makes no block per pair or per
// occurrence: the operation keeps its pairs in the order they came, and the
// navigator appends objects, and occurrences to their objects, as it builds
// them.
struct HostSnapshot {
  std::vector<PairKey> pairs;  // in the operation's order
  struct Object {
    int writes;
    std::size_t occurrences;  // its entries in redraws, null ones included
  };
  std::vector<Object> objects;  // in the navigator's order
  // The redraws of every object's occurrences, object after object.
  std::vector<std::pair<const sim::Occurrence*, int>> redraws;
  int updates = 0;
  int compassRefreshes = 0;
};

struct StepChanges {
  std::vector<PairKey> added;                  // in the operation's order
  std::vector<PairKey> removed;                // in the order they stood
  std::vector<const sim::NavObject*> written;  // navigator objects that received values
  std::size_t redrawn = 0;                     // occurrences redrawn at least once
  int updates = 0;
  int compassRefreshes = 0;
};

HostSnapshot TakeSnapshot(sim::Host& host);
StepChanges CompareWithNow(sim::Host& host, const HostSnapshot& before);

// One line: pairs added and removed (named when few, counted when many),
// the navigator objects that received values, the occurrences redrawn, the
// updates and compass refreshes; or that the step changed none of them.
std::string ReportLine(const StepChanges& changes);

// The pairs that a step took out of the operation and no later step
// brought back, so that the tree can tell a removed pair from a refused one.
class PairHistory {
 public:
  void Record(const StepChanges& changes);
  bool Removed(const PairKey& pair) const { return _removed.count(pair) != 0; }

 private:
  std::unordered_set<PairKey, PairKeyHash> _removed;
};

// "Motor.1 (Motor)" for a pair with an instance, "CargoBike" without.
std::string PairName(const PairKey& pair);

}  // namespace plmsim

#endif
