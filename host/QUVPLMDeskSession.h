// The desk session of the PLM application, which holds the current operation.
#ifndef QUVPLMDeskSession_h
#define QUVPLMDeskSession_h

#include "QUVBaseUnknown.h"

class QUVIPLMOperation;

class ExportedByQUVHost QUVPLMDeskSession : public QUVBaseUnknown {
 public:
  // The session, or null; no reference.
  static QUVPLMDeskSession* Get(int mode);

  // Hands out one reference on the current operation, or leaves it null.
  virtual HRESULT GetCurrentPLMOperation(QUVIPLMOperation** operation) = 0;

  static const char* ClassName();
  int IsAKindOf(const char* className) override;
  const char* IsA() override;
};

#endif
