// The library's trace channel, shared by every manager; it exists from the
// loading of the library until its unloading.
#ifndef PLMCOPY_MANAGER_MANAGERTRACE_H
#define PLMCOPY_MANAGER_MANAGERTRACE_H

#include "QUVTrace.h"

extern QUVTrace QUVPLMCopyRLKNavManagerTrace;

#endif
