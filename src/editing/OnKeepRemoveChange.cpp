// The remove-branch handler: takes the removed branches out of the current
// copy operation.
#include "PLMCopyCompassServices.h"
#include "QUVIPLMOperation.h"
#include "QUVImmNavRemoveBranchNotif.h"
#include "QUVPLMCopyRLKNavManager.h"
#include "QUVPLMDeskSession.h"
#include "manager/ManagerTrace.h"

void QUVPLMCopyRLKNavManager::OnKeepRemoveChange(const char*, void*, QUVNotification* notification,
                                                 void*, int) {
  QUVPLMCopyRLKNavManagerTrace.TraPutLN(
      "\n------------- QUVPLMCopyRLKNavManager::OnKeepRemoveChange ------------------");
  if (!notification || !notification->IsAKindOf(QUVImmNavRemoveBranchNotif::ClassName())) return;
  // The kind test above makes the downcast sound.
  auto* removeNotification = static_cast<QUVImmNavRemoveBranchNotif*>(notification);

  QUVListValQUVBaseUnknown_var objects;  // its handles go with it on every way out
  short mode = 0;
  removeNotification->GetObjectsMode(objects, mode);
  if (mode == 0) return;

  QUVPLMDeskSession* session = QUVPLMDeskSession::Get(1);  // borrowed
  QUVIPLMOperation* operation = nullptr;                   // one reference when set
  if (session) session->GetCurrentPLMOperation(&operation);
  if (!operation) return;

  RemoveStructure(objects, operation);
  operation->Update();
  operation->Release();
  operation = nullptr;
  PLMCopyCompassServices::RefreshEastCompass();
}
