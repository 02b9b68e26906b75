// The expand handler.
#include "QUVPLMCopyRLKNavManager.h"
#include "manager/ManagerTrace.h"

void QUVPLMCopyRLKNavManager::OnExpandStatusChange(const char*, void*, QUVNotification*, void*,
                                                   int) {
  QUVPLMCopyRLKNavManagerTrace.TraPutLN(
      "\n------------- QUVPLMCopyRLKNavManager::OnExpandStatusChange ------------------");
}
