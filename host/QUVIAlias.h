// The alias of an object: the text that the navigator shows for it.
#ifndef QUVIAlias_h
#define QUVIAlias_h

#include "QUVBaseUnknown.h"
#include "QUVInterfaceVar.h"
#include "QUVUnicodeString.h"

extern ExportedByQUVHost const IID IID_QUVIAlias;

class ExportedByQUVHost QUVIAlias : public QUVBaseUnknown {
 public:
  static const char* ClassName() { return "QUVIAlias"; }
  static const IID& InterfaceId() { return IID_QUVIAlias; }

  virtual QUVUnicodeString GetAlias() = 0;
};

typedef QUVInterfaceVar<QUVIAlias> QUVIAlias_var;

#endif
