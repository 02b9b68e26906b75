// One removal of every child of a root of N children, for instruction counts:
//
//   remove_once N
//
// loads a root with N children, each a reference of its own (the
// simulator's wide-N.json), builds them, puts the pair of every occurrence
// into the operation as an expand of the root would, then publishes one
// remove-branch notification with every child of the root, which the
// manager handles. Everything before the notification is setup: count
// instructions inside sim::Navigator::PublishRemove only (callgrind's
// --toggle-collect). It also prints the wall time of the notification, in
// milliseconds.
#include <chrono>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "CommandLine.h"
#include "Scenarios.h"
#include "sim/nav/Navigator.h"
#include "sim/nav/Occurrence.h"
#include "sim/plm/Operation.h"

int main(int argc, char** argv) {
  const std::vector<std::string> operands = bench::Operands(argc, argv, "N", 1, 1);
  int n = 0;
  if (!bench::WholeNumber(operands[0], 1, 100000000, n)) {
    std::fprintf(stderr, "%s: N must be positive\n", argv[0]);
    return 2;
  }
  bench::QuietTrace();
  bench::Session session(bench::WideStructure(n));
  session.FillOperation();
  std::vector<QUVBaseUnknown*> children;
  for (sim::Occurrence* child : session.Root().Children()) children.push_back(child);
  const std::size_t before = session.GetHost().GetPlm().GetOperation().PairCount();

  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  session.GetHost().GetNavigator().PublishRemove(std::move(children), 1);
  const Clock::time_point published = Clock::now();
  const std::size_t left = session.GetHost().GetPlm().GetOperation().PairCount();
  std::printf("removed=%zu left=%zu notification_ms=%.1f\n", before - left, left,
              std::chrono::duration<double, std::milli>(published - start).count());
  return before - left == static_cast<std::size_t>(n) ? 0 : 1;
}
