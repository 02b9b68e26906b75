// Pointer list of PLM components, indexed from 1.
#ifndef QUVListPtrQUVIPLMComponent_h
#define QUVListPtrQUVIPLMComponent_h

#include "QUVRawCollPV.h"

// Entries are raw pointers, read or overwritten by index; copying the list copies the pointers and
// leaves reference counts untouched.
class QUVIPLMComponent;

class QUVListPtrQUVIPLMComponent : public QUVListPtr<QUVIPLMComponent> {
 public:
  explicit QUVListPtrQUVIPLMComponent(int initialSize = 0)
      : QUVListPtr<QUVIPLMComponent>("QUVListPtrQUVIPLMComponent", initialSize) {}
};

#endif
