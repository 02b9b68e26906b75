// A PLM component: a reference or an instance as the copy operation knows it.
#ifndef QUVIPLMComponent_h
#define QUVIPLMComponent_h

#include "QUVBaseUnknown.h"
#include "QUVInterfaceVar.h"

class QUVIAdpPLMIdentificator;

extern ExportedByQUVHost const IID IID_QUVIPLMComponent;

class ExportedByQUVHost QUVIPLMComponent : public QUVBaseUnknown {
 public:
  static const char* ClassName() { return "QUVIPLMComponent"; }
  static const IID& InterfaceId() { return IID_QUVIPLMComponent; }

  // Hands out one reference, or leaves *identificator null.
  virtual HRESULT GetAdpIdentificator(QUVIAdpPLMIdentificator** identificator) = 0;
};

typedef QUVInterfaceVar<QUVIPLMComponent> QUVIPLMComponent_var;

#endif
