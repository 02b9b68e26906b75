// An editor of the frame: the document behind one or more windows.
#ifndef QUVFrmEditor_h
#define QUVFrmEditor_h

#include "QUVBaseUnknown.h"

class ExportedByQUVHost QUVFrmEditor : public QUVBaseUnknown {
 public:
  static const char* ClassName();
  int IsAKindOf(const char* className) override;
  const char* IsA() override;
};

#endif
