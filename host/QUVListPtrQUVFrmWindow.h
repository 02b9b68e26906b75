// Pointer list of windows, indexed from 1.
#ifndef QUVListPtrQUVFrmWindow_h
#define QUVListPtrQUVFrmWindow_h

#include "QUVRawCollPV.h"

// Passes its type name and a size hint up; initialSize reserves room only, so Size() starts at 0.
class QUVFrmWindow;

class QUVListPtrQUVFrmWindow : public QUVListPtr<QUVFrmWindow> {
 public:
  explicit QUVListPtrQUVFrmWindow(int initialSize = 0)
      : QUVListPtr<QUVFrmWindow>("QUVListPtrQUVFrmWindow", initialSize) {}
};

#endif
