// A cast whose status and pointer disagree, as a real host's may: the
// pointer handed out (with its reference) under a failing status, or a
// success with no pointer.
#ifndef SIM_CORE_CASTFAULT_H
#define SIM_CORE_CASTFAULT_H

#include "sim/core/Interfaces.h"

namespace sim {

enum class CastFault {
  None,
  FailWithPointer,  // E_FAIL, and the interface with one reference
  SucceedWithNull   // S_OK, and null
};

// The fault of one interface of one object, from its (after + 1)th cast on.
struct CastFaultEntry {
  Place place;
  CastFault fault;
  int after;
};

}  // namespace sim

#endif
