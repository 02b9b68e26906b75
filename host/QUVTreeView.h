// A tree view: shows objects as nodes that are expanded or collapsed.
#ifndef QUVTreeView_h
#define QUVTreeView_h

#include "QUVViewBase.h"

class ExportedByQUVHost QUVTreeView : public QUVViewBase {
 public:
  // Non-zero when the view shows the object expanded.
  virtual int IsExpanded(QUVBaseUnknown* object) = 0;
  virtual void Collapse(QUVBaseUnknown* object) = 0;

  static const char* ClassName();
  int IsAKindOf(const char* className) override;
  const char* IsA() override;
};

#endif
