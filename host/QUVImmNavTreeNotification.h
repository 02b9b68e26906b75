// Notification of the navigator: a node was expanded or collapsed.
#ifndef QUVImmNavTreeNotification_h
#define QUVImmNavTreeNotification_h

#include "QUVNotification.h"

class ExportedByQUVHost QUVImmNavTreeNotification : public QUVNotification {
 public:
  // The expand status: 1 on expand.
  virtual int GetOperation() = 0;
  // Fills the handle with the node.
  virtual HRESULT GetObject(QUVBaseUnknown_var& object) = 0;

  static const char* ClassName();
  int IsAKindOf(const char* className) override;
  const char* IsA() override;
};

#endif
