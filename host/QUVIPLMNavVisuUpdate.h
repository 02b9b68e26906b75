// Display update of a navigator object; only cast to.
#ifndef QUVIPLMNavVisuUpdate_h
#define QUVIPLMNavVisuUpdate_h

#include "QUVBaseUnknown.h"
#include "QUVInterfaceVar.h"

extern ExportedByQUVHost const IID IID_QUVIPLMNavVisuUpdate;

// Declares no virtual method beyond those of QUVBaseUnknown, so a cast to it yields only the
// answer of QueryInterface and one reference to release.
class ExportedByQUVHost QUVIPLMNavVisuUpdate : public QUVBaseUnknown {
 public:
  static const char* ClassName() { return "QUVIPLMNavVisuUpdate"; }
  static const IID& InterfaceId() { return IID_QUVIPLMNavVisuUpdate; }
};

typedef QUVInterfaceVar<QUVIPLMNavVisuUpdate> QUVIPLMNavVisuUpdate_var;

#endif
