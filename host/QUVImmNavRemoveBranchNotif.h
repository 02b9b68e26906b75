// Notification of the navigator: branches were removed.
#ifndef QUVImmNavRemoveBranchNotif_h
#define QUVImmNavRemoveBranchNotif_h

#include "QUVListValQUVBaseUnknown_var.h"
#include "QUVNotification.h"

class ExportedByQUVHost QUVImmNavRemoveBranchNotif : public QUVNotification {
 public:
  // Appends the objects concerned and sets the mode; mode 0 asks for nothing.
  virtual HRESULT GetObjectsMode(QUVListValQUVBaseUnknown_var& objects, short& mode) = 0;

  static const char* ClassName();
  int IsAKindOf(const char* className) override;
  const char* IsA() override;
};

#endif
