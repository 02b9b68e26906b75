// The remove-branch handler.
#include "QUVPLMCopyRLKNavManager.h"
#include "manager/ManagerTrace.h"

void QUVPLMCopyRLKNavManager::OnKeepRemoveChange(const char*, void*, QUVNotification*, void*,
                                                 int) {
  QUVPLMCopyRLKNavManagerTrace.TraPutLN(
      "\n------------- QUVPLMCopyRLKNavManager::OnKeepRemoveChange ------------------");
}
