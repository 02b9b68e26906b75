// Performance events of the host: bracket a measured span.
//
//   int id = -1;
//   ::QUVSysPCSBeginEvent(2, "Domain", "Name", &id);
//   ...
//   ::QUVSysPCSEndEvent(&id);
#ifndef QUVSysPCS_h
#define QUVSysPCS_h

#include "QUVHostExport.h"

// Sets *id to the new event's id.
ExportedByQUVHost void QUVSysPCSBeginEvent(int kind, const char* domain, const char* name, int* id);
ExportedByQUVHost void QUVSysPCSEndEvent(int* id);

#endif
