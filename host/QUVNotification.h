// Base of every notification that the host's dispatch delivers.
#ifndef QUVNotification_h
#define QUVNotification_h

#include "QUVBaseUnknown.h"

class ExportedByQUVHost QUVNotification : public QUVBaseUnknown {
 public:
  static const char* ClassName();
  int IsAKindOf(const char* className) override;
  const char* IsA() override;
};

#endif
