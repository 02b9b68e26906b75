// One STEP file read by one reader, for the speed figures of bench/README.md
// ("STEP reading"):
//
//   step_read ours FILE        our reader: ReadStepContent on the open file, into
//                              the compact content that the assembly reads
//   step_read_occt occt FILE   Open CASCADE's parse and the content taken from
//                              it (where the build has the oracle)
//   step_read stages FILE      the program's load in two: the structure read
//                              and assembled with its ids (ReadStepStructure),
//                              then the host's Load of it
//
// prints the definitions and usages read and the seconds from the open file
// to the content; the peak memory is the caller's to measure (GNU time's %M,
// as bench/step_speed.sh does).
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "sim/Host.h"
#include "sim/nav/ProductStructure.h"
#include "structure/StepModel.h"
#include "structure/StepStructure.h"
#include "structure/step/StepContent.h"
#if PLMCOPY_BENCH_OCCT
#include "OcctStepContent.h"
#endif

namespace {

double Since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The two stages of the program's load, timed apart.
int Stages(const std::string& path) {
  sim::ProductStructure structure;
  std::vector<std::string> warnings;
  std::string error;
  auto start = std::chrono::steady_clock::now();
  if (!structure::ReadStepStructure(path, structure, warnings, error)) {
    std::fprintf(stderr, "step_read: %s\n", error.c_str());
    return 2;
  }
  const double assembled = Since(start);
  start = std::chrono::steady_clock::now();
  // The host stays: its teardown is no part of a load.
  auto* host = new sim::Host;
  host->Load(structure);
  const double loaded = Since(start);
  std::printf("stages %s: %zu references, read and assembled %.3f s, the host's Load %.3f s\n",
              path.c_str(), structure.references.size(), assembled, loaded);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || (std::strcmp(argv[1], "ours") != 0 && std::strcmp(argv[1], "occt") != 0 &&
                    std::strcmp(argv[1], "stages") != 0)) {
    std::fprintf(stderr, "usage: step_read ours|occt|stages FILE\n");
    return 2;
  }
  const std::string reader = argv[1];
  const std::string path = argv[2];
  if (reader == "stages") return Stages(path);
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "step_read: %s: cannot open\n", path.c_str());
    return 2;
  }
  structure::step::StepContent compact;
  std::string error;
  const auto start = std::chrono::steady_clock::now();
  bool read = false;
  std::size_t definitions = 0;
  std::size_t usages = 0;
  if (reader == "ours") {
    read = structure::ReadStepContent(in, compact, error);
    definitions = compact.definitions.size();
    usages = compact.usages.size();
  } else {
#if PLMCOPY_BENCH_OCCT
    structure::StepFileContent content;
    read = plmoracle::ReadStepContentWithOcct(in, path, content, error);
    definitions = content.definitions.size();
    usages = content.usages.size();
#else
    error = "this build has no Open CASCADE (PLMCOPY_WITH_OCCT_ORACLE=OFF)";
#endif
  }
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  if (!read) {
    std::fprintf(stderr, "step_read: %s: %s\n", path.c_str(), error.c_str());
    return 2;
  }
  std::printf("%s %s: %zu definitions, %zu usages, %.3f s\n", reader.c_str(), path.c_str(),
              definitions, usages, seconds.count());
  return 0;
}
