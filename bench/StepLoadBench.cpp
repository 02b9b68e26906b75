// The load of a STEP assembly into the host's product structure: the read of
// the exchange structure, the instances built, the ids. The shipped as1
// file, and generated structure-only files of N instances: a tree of fan-out
// 8 in which every instance is of a product of its own, N + 1 product
// definitions in all.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "structure/StepStructure.h"

namespace {

// The text of a structure-only file: each product with its formation and
// definition, then the usages in the order of their children.
std::string GeneratedStep(int instances) {
  std::string text =
      "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION(('generated'),'2;1');\n"
      "FILE_NAME('generated.stp','2026-12-23T06:00:00',(''),(''),'','','');\n"
      "FILE_SCHEMA(('AUTOMOTIVE_DESIGN { 1 0 10303 214 1 1 1 1 }'));\nENDSEC;\nDATA;\n"
      "#1=APPLICATION_CONTEXT('automotive design');\n"
      "#2=PRODUCT_CONTEXT('',#1,'mechanical');\n"
      "#3=PRODUCT_DEFINITION_CONTEXT('part definition',#1,'design');\n";
  // Product p is #(10 + 4p), its formation the next, its definition the one
  // after that; usage u is #(10 + 4(N + 1) + u).
  auto number = [](long value) { return "#" + std::to_string(value); };
  for (long p = 0; p <= instances; ++p) {
    const long base = 10 + 4 * p;
    const std::string id = "P" + std::to_string(p);
    text += number(base) + "=PRODUCT('" + id + "','Part " + id + "','',(#2));\n";
    text +=
        number(base + 1) + "=PRODUCT_DEFINITION_FORMATION('','',#" + std::to_string(base) + ");\n";
    text += number(base + 2) + "=PRODUCT_DEFINITION('design',''," + number(base + 1) + ",#3);\n";
  }
  const long usages = 10 + 4 * (static_cast<long>(instances) + 1);
  for (long child = 1; child <= instances; ++child) {
    const long parent = (child - 1) / 8;
    text += number(usages + child) + "=NEXT_ASSEMBLY_USAGE_OCCURRENCE('" + std::to_string(child) +
            "','','',#" + std::to_string(10 + 4 * parent + 2) + ",#" +
            std::to_string(10 + 4 * child + 2) + ",$);\n";
  }
  return text + "ENDSEC;\nEND-ISO-10303-21;\n";
}

void Load(benchmark::State& state, const std::string& path) {
  std::size_t instances = 0;
  for (auto _ : state) {
    sim::ProductStructure structure;
    std::vector<std::string> warnings;
    std::string error;
    if (!structure::ReadStepStructure(path, structure, warnings, error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    instances = 0;
    for (const sim::ReferenceDescription& reference : structure.references)
      instances += reference.instances.size();
    benchmark::DoNotOptimize(structure);
  }
  state.counters["instances"] = static_cast<double>(instances);
}

void BM_StepLoad_As1(benchmark::State& state) { Load(state, STEP_EXAMPLES "/as1-oc-214.stp"); }

void BM_StepLoad_Generated(benchmark::State& state) {
  const int instances = static_cast<int>(state.range(0));
  std::error_code code;
  const std::filesystem::path path = std::filesystem::temp_directory_path(code) /
                                     ("plmcopy-bench-" + std::to_string(instances) + ".stp");
  {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << GeneratedStep(instances);
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path, code));
  Load(state, path.string());
  state.SetComplexityN(instances);
  std::filesystem::remove(path, code);
}

}  // namespace

BENCHMARK(BM_StepLoad_As1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StepLoad_Generated)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
