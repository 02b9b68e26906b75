// The memory of a session that expands a structure node by node, against
// that of one expand that brings in the same occurrences:
//
//   expand_by_node N [once]
//
// loads a structure of N occurrences of fan-out 8, each a reference of its
// own (instructions.sh's PLACES 1), with a manager subscribed, and expands
// every node that has children, one at a time, root first and level by
// level, as a user opening the whole tree would; with "once", builds the
// occurrences and publishes one tree notification on the root instead. It
// prints the occurrences built, the expands published, the seconds taken
// and the peak resident memory of the run. Each expand pushes every
// component of the operation, so the node-by-node session's time grows
// with the square of N (the library's contract); its memory must not.
#include <chrono>
#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "Scenarios.h"
#include "sim/frame/Frame.h"
#include "sim/nav/Navigator.h"
#include "sim/nav/Occurrence.h"
#include "sim/plm/Component.h"

int main(int argc, char** argv) {
  const std::vector<std::string> operands = bench::Operands(argc, argv, "N [once]", 1, 2);
  const bool once = operands.size() == 2 && operands[1] == "once";
  int n = 0;
  if (!bench::WholeNumber(operands[0], 1, 100000000, n) || (operands.size() == 2 && !once)) {
    std::fprintf(stderr, "%s: N must be positive, and the second operand once\n", argv[0]);
    return 2;
  }
  bench::QuietTrace();
  bench::Session session(bench::ExpandStructure(n, 1), false);
  sim::Host& host = session.GetHost();
  sim::Occurrence& root = session.Root();
  const auto start = std::chrono::steady_clock::now();
  int expands = 0;
  if (once) {
    host.GetNavigator().BuildAll(root);
    if (sim::TreeView* view = host.GetFrame().CopyTreeView()) view->SetExpanded(&root, true);
    host.GetNavigator().PublishTree(&root, 1);
    expands = 1;
  } else {
    std::deque<sim::Occurrence*> pending{&root};
    while (!pending.empty()) {
      sim::Occurrence* occurrence = pending.front();
      pending.pop_front();
      if (occurrence->Reference().Instances().empty()) continue;
      host.Expand(*occurrence);
      ++expands;
      for (sim::Occurrence* child : occurrence->Children()) pending.push_back(child);
    }
  }
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  std::printf("occurrences=%zu expands=%d seconds=%.1f peak_mb=%.1f\n", session.Occurrences(),
              expands, seconds.count(), bench::PeakResident() / 1048576.0);
  return 0;
}
