// A view of a window.
#ifndef QUVViewBase_h
#define QUVViewBase_h

#include "QUVBaseUnknown.h"

// Adds a pure Refresh to the base host object, so a concrete view must supply one.
class ExportedByQUVHost QUVViewBase : public QUVBaseUnknown {
 public:
  virtual void Refresh() = 0;

  static const char* ClassName();
  int IsAKindOf(const char* className) override;
  const char* IsA() override;
};

#endif
