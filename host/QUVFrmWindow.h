// A window of the frame.
#ifndef QUVFrmWindow_h
#define QUVFrmWindow_h

#include "QUVBaseUnknown.h"

class QUVFrmEditor;

class ExportedByQUVHost QUVFrmWindow : public QUVBaseUnknown {
 public:
  // The window's editor, or null; no reference.
  virtual QUVFrmEditor* GetEditor() = 0;

  static const char* ClassName();
  int IsAKindOf(const char* className) override;
  const char* IsA() override;
};

#endif
