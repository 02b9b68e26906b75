// Removal of a branch of N occurrences below a chain of 1,000 only children,
// and of every child of a root of N children in one notification.
//
// The branch's top is the only child of the chain's last link, so the
// removal grows the branch up through the whole chain to the root and takes
// every pair of the structure out of the operation. The root's children are
// siblings: each one's climb asks whether the root has that one child only.
// Each iteration starts from a fresh host whose operation holds the pair of
// every occurrence, as after an expand of the root; that setup is not timed.
#include <benchmark/benchmark.h>

#include <optional>
#include <utility>
#include <vector>

#include "Scenarios.h"
#include "sim/nav/Navigator.h"
#include "sim/nav/Occurrence.h"
#include "sim/plm/Operation.h"

namespace {

constexpr int kChain = 1000;

// The size for the fit, the pairs that the last removal took out, and the
// time per removed pair.
void ReportRemoval(benchmark::State& state, int n, std::size_t removed) {
  state.SetComplexityN(n);
  state.counters["removed"] = static_cast<double>(removed);
  state.counters["per_occurrence"] = benchmark::Counter(
      static_cast<double>(removed),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_RemoveBranch(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const sim::ProductStructure structure = bench::ChainStructure(kChain, n);
  std::optional<bench::Session> session;
  std::size_t removed = 0;
  std::size_t left = 0;
  for (auto _ : state) {
    state.PauseTiming();
    session.reset();
    session.emplace(structure);
    sim::Navigator& navigator = session->GetHost().GetNavigator();
    sim::Occurrence* top = &session->Root();
    session->FillOperation();
    for (int link = 0; link < kChain; ++link) top = top->Children().front();
    sim::Occurrence* branch = top->Children().front();
    const std::size_t before = session->GetHost().GetPlm().GetOperation().PairCount();
    state.ResumeTiming();

    navigator.PublishRemove({branch}, 1);

    state.PauseTiming();
    left = session->GetHost().GetPlm().GetOperation().PairCount();
    removed = before - left;
    if (removed == 0) {
      state.SkipWithError("the removal took no pair out of the operation");
      break;
    }
    state.ResumeTiming();
  }
  session.reset();  // the loop is over: not timed
  ReportRemoval(state, n, removed);
  state.counters["left"] = static_cast<double>(left);
}

void BM_RemoveEveryChild(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const sim::ProductStructure structure = bench::WideStructure(n);
  std::optional<bench::Session> session;
  std::size_t removed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    session.reset();
    session.emplace(structure);
    session->FillOperation();
    std::vector<QUVBaseUnknown*> children;
    for (sim::Occurrence* child : session->Root().Children()) children.push_back(child);
    const std::size_t before = session->GetHost().GetPlm().GetOperation().PairCount();
    state.ResumeTiming();

    session->GetHost().GetNavigator().PublishRemove(std::move(children), 1);

    state.PauseTiming();
    removed = before - session->GetHost().GetPlm().GetOperation().PairCount();
    if (removed != static_cast<std::size_t>(n)) {
      state.SkipWithError("the removal did not take every child's pair out of the operation");
      break;
    }
    state.ResumeTiming();
  }
  session.reset();  // the loop is over: not timed
  ReportRemoval(state, n, removed);
}

}  // namespace

BENCHMARK(BM_RemoveEveryChild)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

BENCHMARK(BM_RemoveBranch)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
