// Fatal error of the host's lists: an index outside 1..Size().
#ifndef QUVListFatal_h
#define QUVListFatal_h

#include "QUVHostExport.h"

// Prints the list type, the index and the size, then ends the process.
[[noreturn]] ExportedByQUVHost void QUVListIndexOutOfRange(const char* listType, int index,
                                                           int size);

#endif
