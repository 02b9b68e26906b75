/*
 * Defines one function that takes nothing and returns the constant 1.
 */
#include "PLMCopyModelRLKNavMarker.h"

int VARNHOLT_KOB2_INTERNAL_PLMCopyModelRLKNav() { return 1; }
