// Customization of the navigator cache of an occurrence.
#ifndef QUVIPLMCacheCustomization_h
#define QUVIPLMCacheCustomization_h

#include "QUVBaseUnknown.h"
#include "QUVInterfaceVar.h"

extern ExportedByQUVHost const IID IID_QUVIPLMCacheCustomization;

class ExportedByQUVHost QUVIPLMCacheCustomization : public QUVBaseUnknown {
 public:
  static const char* ClassName() { return "QUVIPLMCacheCustomization"; }
  static const IID& InterfaceId() { return IID_QUVIPLMCacheCustomization; }

  // Negative results alone are failures: S_FALSE is 1 and still passes SUCCEEDED, so test the
  // status with the macros and not by comparing it with S_OK.
  virtual HRESULT Customize(int mode) = 0;
};

typedef QUVInterfaceVar<QUVIPLMCacheCustomization> QUVIPLMCacheCustomization_var;

#endif
