// One expand of a synthetic structure, for instruction counts:
//
//   expand_once N [PLACES | instances | wide]
//
// loads a structure of N occurrences (fan-out 8, one root tree; PLACES 1:
// a reference of its own per occurrence, the default; 8: each reference
// shown at 8 places), with "instances" a root that holds N instances of
// one part, or with "wide" a root with N children, each a reference of its
// own (the simulator's wide-N.json), builds its occurrences as the host's expands would, then
// publishes one tree notification on the root, which the manager handles
// with its attribute push. Loading is setup: count instructions inside
// sim::Navigator::BuildAll and sim::Navigator::PublishTree only (callgrind's
// --toggle-collect). It also prints the wall time of the building and of
// the notification, in milliseconds.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "Scenarios.h"
#include "sim/frame/Frame.h"
#include "sim/nav/Navigator.h"
#include "sim/nav/Occurrence.h"
#include "sim/plm/Operation.h"

int main(int argc, char** argv) {
  const std::vector<std::string> operands =
      bench::Operands(argc, argv, "N [PLACES | instances | wide]", 1, 2);
  const std::string shape = operands.size() == 2 ? operands[1] : "1";
  const bool instances = shape == "instances";
  const bool wide = shape == "wide";
  int n = 0;
  int places = 1;
  if (!bench::WholeNumber(operands[0], 1, 100000000, n) ||
      (!instances && !wide &&
       (!bench::WholeNumber(shape, 1, bench::kFanOut, places) ||
        (places != 1 && places != bench::kFanOut)))) {
    std::fprintf(stderr, "%s: N must be positive and PLACES 1, 8, instances or wide\n", argv[0]);
    return 2;
  }
  bench::QuietTrace();
  bench::Session session(instances ? bench::InstancesStructure(n)
                         : wide    ? bench::WideStructure(n)
                                   : bench::ExpandStructure(n, places),
                         false);
  sim::Occurrence& root = session.Root();
  using Clock = std::chrono::steady_clock;
  const auto milliseconds = [](Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
  };
  const Clock::time_point start = Clock::now();
  session.GetHost().GetNavigator().BuildAll(root);
  const Clock::time_point built = Clock::now();
  if (sim::TreeView* view = session.GetHost().GetFrame().CopyTreeView())
    view->SetExpanded(&root, true);
  session.GetHost().GetNavigator().PublishTree(&root, 1);
  const Clock::time_point published = Clock::now();
  std::printf("occurrences=%zu pairs=%zu build_ms=%.1f notification_ms=%.1f\n",
              session.Occurrences(), session.GetHost().GetPlm().GetOperation().PairCount(),
              milliseconds(built - start), milliseconds(published - built));
  return 0;
}
