// A frame window with views, such as the PLM copy window.
#ifndef QUV3DNFrmWindow_h
#define QUV3DNFrmWindow_h

#include "QUVFrmWindow.h"

class QUVViewBase;

class ExportedByQUVHost QUV3DNFrmWindow : public QUVFrmWindow {
 public:
  // The view of that number, or null; no reference. View 1 of a navigator
  // window is its QUVTreeView.
  virtual QUVViewBase* GetView(int number) = 0;
  // Redraws the object wherever the window shows it.
  virtual void RefreshObject(QUVBaseUnknown* object) = 0;

  static const char* ClassName();
  int IsAKindOf(const char* className) override;
  const char* IsA() override;
};

#endif
