// Adapter identificator of a PLM object.
#ifndef QUVIAdpPLMIdentificator_h
#define QUVIAdpPLMIdentificator_h

#include "QUVBaseUnknown.h"
#include "QUVInterfaceVar.h"

extern ExportedByQUVHost const IID IID_QUVIAdpPLMIdentificator;

// Adds no operation of its own: QUVIPLMComponent::GetAdpIdentificator hands one out with a
// reference to release, and QUVIRLKNavTOS::FindObject takes it as the key to look up.
class ExportedByQUVHost QUVIAdpPLMIdentificator : public QUVBaseUnknown {
 public:
  static const char* ClassName() { return "QUVIAdpPLMIdentificator"; }
  static const IID& InterfaceId() { return IID_QUVIAdpPLMIdentificator; }
};

typedef QUVInterfaceVar<QUVIAdpPLMIdentificator> QUVIAdpPLMIdentificator_var;

#endif
