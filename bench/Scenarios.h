// Synthetic structures and ready hosts for the benchmarks and for the
// instruction-count driver.
//
//   bench::QuietTrace();
//   bench::Session session(bench::ExpandStructure(10000, 1));
//   session.GetHost().GetNavigator().PublishTree(&session.Root(), 1);
//
// A session is a current substitute host with its journal off, the structure
// loaded and (unless told otherwise) built to the leaves, and a manager subscribed as the copy
// command subscribes it. Only one session can live at a time, as only one
// host can be current.
#ifndef BENCH_SCENARIOS_H
#define BENCH_SCENARIOS_H

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "QUVPLMCopyRLKNavManager.h"
#include "sim/Host.h"
#include "sim/nav/ProductStructure.h"
#include "sim/plm/Plm.h"

namespace bench {

// Children per reference in every synthetic structure.
constexpr int kFanOut = 8;

// Appends `count` references prefix0, prefix1, ..., laid out breadth first:
// reference i instantiates references kFanOut*i+1 to kFanOut*i+kFanOut that
// exist, one instance each, named after the child with ".1" appended.
// Returns the id of the top reference, prefix0.
std::string AppendFanOut(sim::ProductStructure& structure, const std::string& prefix, int count);

// One root tree over about `occurrences` occurrences with fan-out 8.
// places 1: a reference of its own per occurrence, exactly `occurrences`.
// places 8: the root holds 8 instances of one subtree, so that every
// reference below the root is shown at 8 places; 1 + 8 * ceil((n - 1) / 8)
// occurrences.
sim::ProductStructure ExpandStructure(int occurrences, int places);

// A root, Root, with `children` children, each a reference of its own
// without children: the structure of the simulator's wide-N.json.
sim::ProductStructure WideStructure(int children);

// A root, Assembly, with `instances` instances of one part, Part, that has
// no children: Part is in `instances` pairs of the operation and has that
// many occurrences.
sim::ProductStructure InstancesStructure(int instances);

// A root, below it a chain of `chain` only children, and below the chain's
// last one a branch of `branch` occurrences with fan-out 8.
sim::ProductStructure ChainStructure(int chain, int branch);

// `trees` roots, each in a tree of its own, in order; the first ones are
// references without children, the last one tops `objects` references with
// fan-out 8, so that these are known to the last tree only.
sim::ProductStructure TreesStructure(int trees, int objects);

// The ids of the references that AppendFanOut made with that prefix.
std::vector<std::string> FanOutIds(const std::string& prefix, int count);

// Sends the copy command's trace, which goes to standard error, to a
// buffered null device instead, so that writing it costs no system call.
void QuietTrace();

// The peak resident memory of the process so far, in bytes, from
// /proc/self/status.
double PeakResident();

class Session {
 public:
  explicit Session(const sim::ProductStructure& structure, bool built = true);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  sim::Host& GetHost() { return _host; }
  // The root occurrence of the copy root at that index, from 0.
  sim::Occurrence& Root(std::size_t index = 0);
  std::size_t Occurrences();
  // The redraws of every built occurrence, summed: the display work of the
  // notifications published so far.
  long long Redraws();

  // Puts the pair of every built occurrence into the operation, as an
  // expand of the roots would, without the library.
  void FillOperation();

  // A modification event of the operation that reports one changed
  // attribute, "duplicationStatus" = 1, for each listed component. It lives
  // as long as the host and can be published again and again.
  sim::ModifEvent& MakeModifEvent(const std::vector<std::string>& componentIds);
  // Publishes the event from the operation's modification publisher.
  void Publish(sim::ModifEvent& event);

 private:
  sim::Host _host;
  std::unique_ptr<QUVPLMCopyRLKNavManager> _manager;
};

}  // namespace bench

#endif
