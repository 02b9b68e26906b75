#include "manager/ManagerTrace.h"

// Constructed by the library's initializer when it is loaded; its
// destruction is registered on the library's exit list, which runs when the
// library is unloaded.
QUVTrace QUVPLMCopyRLKNavManagerTrace("PLMCopy", "Traces QUVPLMCopyRLKNavManagerTrace", 0, "STDERR",
                                      1024);
