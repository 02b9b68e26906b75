// The structure file reader on hostile bytes. The input goes through the
// program's own entry, which tells the file's kind by its content, so every
// loader behind it is fuzzed. A file that loads is played as the simulator
// plays it: loaded into the host with the manager subscribed, its roots
// expanded, then the audit; a file that does not load must say why in one
// line, and so must each warning about the files it names.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Simulation.h"
#include "StructureSource.h"
#include "TargetSupport.h"
#include "sim/Host.h"
#include "sim/nav/Navigator.h"
#include "sim/nav/Occurrence.h"
#include "sim/nav/ProductStructure.h"

namespace {

// One file, rewritten for each input: the loaders read paths. It lies in a
// folder of its own, so that a file that names others beside it finds none.
const std::string& InputPath() {
  static const std::string path = [] {
    std::string folder = "/tmp/plmcopy-fuzz-structure-XXXXXX";
    if (!mkdtemp(folder.data())) {
      std::perror("fuzz: mkdtemp");
      std::abort();
    }
    return folder + "/input";
  }();
  return path;
}

void Write(const std::string& path, const std::uint8_t* data, std::size_t size) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file || (size && std::fwrite(data, 1, size, file) != size) || std::fclose(file) != 0) {
    std::perror("fuzz: writing the input");
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  fuzzcheck::QuietTrace();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string& path = InputPath();
  Write(path, data, size);
  sim::ProductStructure structure;
  std::vector<std::string> warnings;
  std::string error;
  const bool loaded = plmsim::LoadStructure(path, structure, warnings, error);
  for (const std::string& warning : warnings) fuzzcheck::CheckMessage(warning);
  if (!loaded) {
    fuzzcheck::CheckMessage(error);
    return 0;
  }
  plmsim::Simulation simulation(structure);
  sim::Host& host = simulation.GetHost();
  for (const sim::RootDescription& root : structure.roots)
    if (host.Find(root.reference)) host.Expand(root.reference);
  const std::vector<std::string> reports = simulation.Finish();
  if (reports.empty()) return 0;
  for (const std::string& report : reports)
    std::fprintf(stderr, "fuzz: audit: %s\n", report.c_str());
  std::abort();
}
