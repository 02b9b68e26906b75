// The layout of the frame: its windows.
#ifndef QUVFrmLayout_h
#define QUVFrmLayout_h

#include "QUVBaseUnknown.h"
#include "QUVListPtrQUVFrmWindow.h"

class ExportedByQUVHost QUVFrmLayout : public QUVBaseUnknown {
 public:
  // The current layout, or null; no reference.
  static QUVFrmLayout* GetCurrentLayout();

  // The windows of the layout, as plain pointers without references.
  virtual QUVListPtrQUVFrmWindow GetWindowList(int filter, int mode) = 0;

  static const char* ClassName();
  int IsAKindOf(const char* className) override;
  const char* IsA() override;
};

#endif
