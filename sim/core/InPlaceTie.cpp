/*
 * Sends the late use of an object through its tie to the host's audit, out of line so that the
 * tie's header needs no Host.h.
 */
#include "sim/core/InPlaceTie.h"

#include "sim/Host.h"

namespace sim {

void ReportUseThroughTie(const HostObject& owner) {
  owner.GetHost().GetAudit().UseAfterFree(owner.Label());
}

}  // namespace sim
