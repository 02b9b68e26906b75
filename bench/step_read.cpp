// One STEP file read by one reader, for the speed figures of bench/README.md
// ("STEP reading"):
//
//   step_read ours FILE        our reader: ReadStepContent on the open file
//   step_read_occt occt FILE   Open CASCADE's parse and the content taken from
//                              it (where the build has the oracle)
//
// prints the definitions and usages read and the seconds from the open file
// to the content; the peak memory is the caller's to measure (GNU time's %M,
// as bench/step_speed.sh does).
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "structure/StepModel.h"
#if PLMCOPY_BENCH_OCCT
#include "OcctStepContent.h"
#endif

int main(int argc, char** argv) {
  if (argc != 3 || (std::strcmp(argv[1], "ours") != 0 && std::strcmp(argv[1], "occt") != 0)) {
    std::fprintf(stderr, "usage: step_read ours|occt FILE\n");
    return 2;
  }
  const std::string reader = argv[1];
  const std::string path = argv[2];
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "step_read: %s: cannot open\n", path.c_str());
    return 2;
  }
  structure::StepFileContent content;
  std::string error;
  const auto start = std::chrono::steady_clock::now();
  bool read = false;
  if (reader == "ours") {
    read = structure::ReadStepContent(in, path, content, error);
  } else {
#if PLMCOPY_BENCH_OCCT
    read = plmoracle::ReadStepContentWithOcct(in, path, content, error);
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
              content.definitions.size(), content.usages.size(), seconds.count());
  return 0;
}
