// A knowledge parameter.
#ifndef QUVIRuxParm_h
#define QUVIRuxParm_h

#include "QUVBaseUnknown.h"
#include "QUVInterfaceVar.h"
#include "QUVUnicodeString.h"

extern ExportedByQUVHost const IID IID_QUVIRuxParm;

class ExportedByQUVHost QUVIRuxParm : public QUVBaseUnknown {
 public:
  static const char* ClassName() { return "QUVIRuxParm"; }
  static const IID& InterfaceId() { return IID_QUVIRuxParm; }

  // Returns the text by value, so the caller has no reference to release for it; the parameter
  // itself stays reference-counted like other host objects.
  virtual QUVUnicodeString ValueAsString() = 0;
};

typedef QUVInterfaceVar<QUVIRuxParm> QUVIRuxParm_var;

#endif
