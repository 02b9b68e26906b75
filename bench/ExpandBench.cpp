// Expand of a whole structure with the attribute push that follows it.
//
// Every iteration starts from a fresh host whose structure is built to the
// leaves and whose operation is empty, so that every pair the walk offers is
// new; making and destroying that host is not timed.
#include <benchmark/benchmark.h>

#include <optional>

#include "Scenarios.h"
#include "sim/frame/Frame.h"
#include "sim/nav/Navigator.h"
#include "sim/nav/Occurrence.h"
#include "sim/plm/Operation.h"

namespace {

using MakeStructure = sim::ProductStructure (*)(int size);

void BM_Expand(benchmark::State& state, MakeStructure make) {
  const int n = static_cast<int>(state.range(0));
  const sim::ProductStructure structure = make(n);
  std::optional<bench::Session> session;
  std::size_t occurrences = 0;
  std::size_t pairs = 0;
  long long redraws = 0;
  for (auto _ : state) {
    state.PauseTiming();
    session.reset();
    session.emplace(structure);
    sim::Occurrence& root = session->Root();
    occurrences = session->Occurrences();
    // As the host does on the user's expand, before it notifies.
    if (sim::TreeView* view = session->GetHost().GetFrame().CopyTreeView())
      view->SetExpanded(&root, true);
    state.ResumeTiming();

    session->GetHost().GetNavigator().PublishTree(&root, 1);

    state.PauseTiming();
    pairs = session->GetHost().GetPlm().GetOperation().PairCount();
    if (pairs == 0) {
      state.SkipWithError("the expand brought no pair into the operation");
      break;
    }
    redraws = session->Redraws();
    state.ResumeTiming();
  }
  session.reset();  // the loop is over: not timed
  state.SetComplexityN(n);
  state.counters["occurrences"] = static_cast<double>(occurrences);
  state.counters["pairs"] = static_cast<double>(pairs);
  state.counters["redraws"] = static_cast<double>(redraws);
  state.counters["per_occurrence"] = benchmark::Counter(
      static_cast<double>(occurrences),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

sim::ProductStructure OwnReference(int n) { return bench::ExpandStructure(n, 1); }
sim::ProductStructure ReferenceAt8Places(int n) {
  return bench::ExpandStructure(n, bench::kFanOut);
}

}  // namespace

BENCHMARK_CAPTURE(BM_Expand, own_reference, OwnReference)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK_CAPTURE(BM_Expand, reference_at_8_places, ReferenceAt8Places)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
// One part used at every place: the push meets that part's reference
// component once per pair.
BENCHMARK_CAPTURE(BM_Expand, instances_of_one_part, bench::InstancesStructure)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
