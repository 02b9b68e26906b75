// What the substitute host's memory costs per loaded reference and per built
// occurrence:
//
//   memory_use FILE.json
//
// reads the structure file, loads it into a host with a manager subscribed
// (as plmcopy-sim does), lets the file's model go, then expands the first
// root: the host builds its children and publishes the tree notification,
// which the manager handles with its attribute push. It prints the heap in
// use after each step (the C library's count of allocated bytes, without its
// own overhead), the bytes per reference of the file and per occurrence
// built, and the peak resident memory of the run. Heap figures do not depend
// on the machine's load, nor on what the C library keeps after a free.
#include <malloc.h>

#include <cstdio>
#include <memory>
#include <string>

#include "CommandLine.h"
#include "Scenarios.h"
#include "sim/nav/Navigator.h"
#include "sim/nav/Occurrence.h"
#include "sim/plm/Operation.h"
#include "structure/StructureFile.h"

namespace {

// Blocks of the heap and those mapped on their own (large vectors).
double InUse() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd);
}

// In MB of 2^20 bytes, as sim_times.py prints the peak.
void Print(const char* step, double bytes) {
  std::printf("%-34s %9.1f MB\n", step, bytes / 1048576.0);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string file = bench::Operands(argc, argv, "FILE.json", 1, 1)[0];
  bench::QuietTrace();
  const double before = InUse();
  auto structure = std::make_unique<sim::ProductStructure>();
  std::string error;
  if (!structure::ReadStructureFile(file, *structure, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  if (structure->roots.empty()) {
    std::fprintf(stderr, "%s: no root to expand\n", file.c_str());
    return 2;
  }
  const std::size_t references = structure->references.size();
  const std::string root = structure->roots.front().reference;
  Print("the file's model", InUse() - before);
  bench::Session session(*structure, false);
  structure.reset();
  const double loaded = InUse();
  Print("the host, loaded", loaded - before);
  sim::Navigator& navigator = session.GetHost().GetNavigator();
  const std::size_t occurrencesBefore = navigator.OccurrenceCount();
  session.GetHost().Expand(root);
  const double expanded = InUse();
  const std::size_t built = navigator.OccurrenceCount() - occurrencesBefore;
  Print("the host, expanded", expanded - before);
  std::printf("references %zu, occurrences built %zu, pairs %zu\n", references, built,
              session.GetHost().GetPlm().GetOperation().PairCount());
  std::printf("bytes per loaded reference        %9.0f\n",
              (loaded - before) / static_cast<double>(references));
  if (built > 0)
    std::printf("bytes per built occurrence        %9.0f\n",
                (expanded - loaded) / static_cast<double>(built));
  Print("peak resident memory", bench::PeakResident());
  return 0;
}
