// The benchmarks' entry point: the copy command's trace is kept off the
// terminal before anything runs.
#include <benchmark/benchmark.h>

#include "Scenarios.h"

int main(int argc, char** argv) {
  bench::QuietTrace();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
