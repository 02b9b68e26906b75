// An object that publishes notifications to its subscribers.
#ifndef QUVEventSubscriber_h
#define QUVEventSubscriber_h

#include "QUVBaseUnknown.h"

class ExportedByQUVHost QUVEventSubscriber : public QUVBaseUnknown {
 public:
  static const char* ClassName();
  int IsAKindOf(const char* className) override;
  const char* IsA() override;
};

#endif
