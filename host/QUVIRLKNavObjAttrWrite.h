// A navigator object that takes attribute values as text.
#ifndef QUVIRLKNavObjAttrWrite_h
#define QUVIRLKNavObjAttrWrite_h

#include "QUVBaseUnknown.h"
#include "QUVInterfaceVar.h"
#include "QUVString.h"
#include "QUVUnicodeString.h"

extern ExportedByQUVHost const IID IID_QUVIRLKNavObjAttrWrite;

class ExportedByQUVHost QUVIRLKNavObjAttrWrite : public QUVBaseUnknown {
 public:
  static const char* ClassName() { return "QUVIRLKNavObjAttrWrite"; }
  static const IID& InterfaceId() { return IID_QUVIRLKNavObjAttrWrite; }

  // The value has the type that QUVIRuxParm::ValueAsString returns, so a parameter's text can be
  // passed on without conversion. Both arguments are const references: the call cannot change the
  // caller's strings through them.
  virtual HRESULT SetStringValue(const QUVString& name, const QUVUnicodeString& value) = 0;
};

typedef QUVInterfaceVar<QUVIRLKNavObjAttrWrite> QUVIRLKNavObjAttrWrite_var;

#endif
