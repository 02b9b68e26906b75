// The fuzz target: the input bytes take every decision of one scenario of
// the soak (structure, host faults, notifications, manager operations), and
// the scenario checks the same invariants after every step. A broken
// invariant or a report of the reference audit aborts, as a crash or a
// sanitizer report does.
//
// An input that begins with the header of plmcopy-soak --dump-decisions
// plays with the soak's limits that the header gives, so that the scenario
// of a soak's seed replays here exactly and -minimize_crash can shrink it.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "soak/Decisions.h"
#include "soak/Scenario.h"
#include "structure/StructureWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  soak::Limits limits;
  if (!soak::TakeDecisionsHeader(data, size, limits)) {
    limits.steps = 200;  // the input runs dry first, as a rule
    limits.structure.references = 24;
    limits.structure.chain = 80;
    limits.structure.width = 20;
    limits.structure.occurrences = 160;
  }
  soak::ByteEntropy entropy(data, size);
  soak::Figures figures;
  soak::Scenario scenario(entropy, limits, figures);
  if (scenario.Run()) return 0;
  std::fprintf(stderr, "fuzz: the structure, as a structure file:\n%s",
               structure::WriteStructureJson(scenario.Structure()).c_str());
  std::fprintf(stderr, "fuzz: the steps:\n");
  for (std::size_t i = 0; i < scenario.Log().size(); ++i)
    std::fprintf(stderr, "  %zu %s\n", i, scenario.Log()[i].c_str());
  std::fprintf(stderr, "fuzz: %s\n", scenario.Failure().c_str());
  std::abort();
}
