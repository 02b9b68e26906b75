// A modification event of K objects over R root trees. Each object is known
// only to the last tree, so every lookup asks the R - 1 trees before it in
// vain first.
//
// The same event is published at every iteration: writing the same values
// and redrawing the same occurrences again leaves the host as it was.
#include <benchmark/benchmark.h>

#include "Scenarios.h"
#include "sim/nav/NavObject.h"
#include "sim/plm/Component.h"

namespace {

void BM_Modify(benchmark::State& state, int trees) {
  const int k = static_cast<int>(state.range(0));
  bench::Session session(bench::TreesStructure(trees, k));
  sim::ModifEvent& event = session.MakeModifEvent(bench::FanOutIds("K", k));
  for (auto _ : state) session.Publish(event);

  const sim::Component* last = session.GetHost().GetPlm().Find("K" + std::to_string(k - 1));
  if (!last || !last->GetNavObject() || last->GetNavObject()->Writes() == 0)
    state.SkipWithError("the event wrote no value into the navigator");
  state.SetComplexityN(k);
  state.counters["trees"] = trees;
  state.counters["per_object"] =
      benchmark::Counter(static_cast<double>(k), benchmark::Counter::kIsIterationInvariantRate |
                                                     benchmark::Counter::kInvert);
}

void Register(benchmark::internal::Benchmark* benchmark) {
  benchmark->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity();
}

}  // namespace

BENCHMARK_CAPTURE(BM_Modify, trees_1, 1)->Apply(Register);
BENCHMARK_CAPTURE(BM_Modify, trees_4, 4)->Apply(Register);
BENCHMARK_CAPTURE(BM_Modify, trees_16, 16)->Apply(Register);
