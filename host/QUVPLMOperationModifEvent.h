// Notification of the copy operation: attribute values of objects changed.
#ifndef QUVPLMOperationModifEvent_h
#define QUVPLMOperationModifEvent_h

#include "QUVListValQUVIRuxParm_var.h"
#include "QUVListValQUVString.h"
#include "QUVListValQUVUnicodeString.h"
#include "QUVNotification.h"
#include "QUVPLMID.h"

class ExportedByQUVHost QUVPLMOperationModifEvent : public QUVNotification {
 public:
  virtual HRESULT CountModifiedObj(int& count) = 0;
  // Object index from 1: its identifier, the names of its changed attributes
  // and their new values, as text and as knowledge parameters, one per name.
  virtual HRESULT GetModifiedObj(int index, QUVPLMID& plmid, QUVListValQUVString& names,
                                 QUVListValQUVUnicodeString& values,
                                 QUVListValQUVIRuxParm_var& parameters) = 0;

  static const char* ClassName();
  int IsAKindOf(const char* className) override;
  const char* IsA() override;
};

#endif
