// A tree of structure of the navigator.
#ifndef QUVIRLKNavTOS_h
#define QUVIRLKNavTOS_h

#include "QUVBaseUnknown.h"
#include "QUVInterfaceVar.h"

class QUVIAdpPLMIdentificator;

extern ExportedByQUVHost const IID IID_QUVIRLKNavTOS;

class ExportedByQUVHost QUVIRLKNavTOS : public QUVBaseUnknown {
 public:
  static const char* ClassName() { return "QUVIRLKNavTOS"; }
  static const IID& InterfaceId() { return IID_QUVIRLKNavTOS; }

  // The navigator object that shows the identified PLM object, with one
  // reference, or *object left null. The identificator may be null.
  virtual HRESULT FindObject(QUVIAdpPLMIdentificator* identificator, QUVBaseUnknown** object) = 0;
};

typedef QUVInterfaceVar<QUVIRLKNavTOS> QUVIRLKNavTOS_var;

#endif
