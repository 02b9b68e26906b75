// Marker function by which the host recognises the library: returns 1.
#ifndef PLMCopyModelRLKNavMarker_h
#define PLMCopyModelRLKNavMarker_h

#include "PLMCopyModelRLKNavExport.h"

extern "C" ExportedByPLMCopyModelRLKNav int VARNHOLT_KOB2_INTERNAL_PLMCopyModelRLKNav();

#endif
