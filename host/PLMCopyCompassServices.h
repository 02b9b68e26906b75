// Compass services of the PLM copy command.
#ifndef PLMCopyCompassServices_h
#define PLMCopyCompassServices_h

#include "QUVDataType.h"

class ExportedByQUVHost PLMCopyCompassServices {
 public:
  static HRESULT RefreshEastCompass();
};

#endif
