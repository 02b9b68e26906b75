// An object that lies in a container of the navigator.
#ifndef QUVIImmContainedObject_h
#define QUVIImmContainedObject_h

#include "QUVBaseUnknown.h"
#include "QUVInterfaceVar.h"

extern ExportedByQUVHost const IID IID_QUVIImmContainedObject;

class ExportedByQUVHost QUVIImmContainedObject : public QUVBaseUnknown {
 public:
  static const char* ClassName() { return "QUVIImmContainedObject"; }
  static const IID& InterfaceId() { return IID_QUVIImmContainedObject; }

  // Hands out one reference, or leaves *container null.
  virtual HRESULT GetContainer(QUVBaseUnknown** container) = 0;
};

typedef QUVInterfaceVar<QUVIImmContainedObject> QUVIImmContainedObject_var;

#endif
