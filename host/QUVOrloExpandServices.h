// Expand services of the navigator.
#ifndef QUVOrloExpandServices_h
#define QUVOrloExpandServices_h

#include "QUVDataType.h"

class QUVEventSubscriber;

class ExportedByQUVHost QUVOrloExpandServices {
 public:
  // The publisher of the navigator's tree and remove-branch notifications,
  // with one reference, or *eventManager left null.
  static HRESULT GetEventManager(QUVEventSubscriber** eventManager);
};

#endif
