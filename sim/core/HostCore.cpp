#include "sim/core/HostCore.h"

namespace sim {

HostCore* HostCore::s_current = nullptr;

}  // namespace sim
