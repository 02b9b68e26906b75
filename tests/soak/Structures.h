// Random product structures for the soak and the fuzzer.
#ifndef TESTS_SOAK_STRUCTURES_H
#define TESTS_SOAK_STRUCTURES_H

#include "sim/nav/ProductStructure.h"
#include "soak/Entropy.h"

namespace soak {

struct StructureLimits {
  int references = 40;    // at most, for a wide level or a web
  int chain = 120;        // references of a deep chain, at most
  int width = 30;         // instances of a wide level, at most
  int occurrences = 400;  // occurrences below one root, at most
};

// A deep chain, a wide level, a web of shared references or a mix of
// folders, each with aliases, folder flags and missing component interfaces
// here and there; one to three roots in one or two trees of structure. The
// references are "R0", "R1", ..., the instances of Ri are "Ri.1", "Ri.2", ...
sim::ProductStructure RandomStructure(Entropy& entropy, const StructureLimits& limits);

}  // namespace soak

#endif
