// The manager's subscriptions: the modification publisher's events, and the
// navigator's tree and remove-branch notifications.
#include "QUVCallbackManager.h"
#include "QUVEventSubscriber.h"
#include "QUVImmNavRemoveBranchNotif.h"
#include "QUVImmNavTreeNotification.h"
#include "QUVOrloExpandServices.h"
#include "QUVPLMCopyRLKNavManager.h"
#include "QUVPLMOperationModifEvent.h"
#include "manager/ManagerTrace.h"

// Makes the given publisher the one held and subscribes UpdateModif to its modification events.
// Null leaves the present publisher and subscription untouched. The old callbacks are removed even
// when the same publisher is given again, so UpdateModif is not registered twice.
void QUVPLMCopyRLKNavManager::AddCallback(QUVBaseUnknown* publisher) {
  QUVPLMCopyRLKNavManagerTrace.TraPutLN(
      "\n------------- QUVPLMCopyRLKNavManager::AddCallback ------------------");
  if (!publisher) return;
  if (_pModifPublisher) ::RemoveSubscriberCallbacks(this, _pModifPublisher);
  // The new reference first: the given publisher may be the one held.
  publisher->AddRef();
  // If the held publisher is given again at a count of 1, the count goes to 2 and back to 1;
  // releasing first could destroy it before the subscription below.
  if (_pModifPublisher) _pModifPublisher->Release();
  _pModifPublisher = publisher;
  ::AddCallback(this, _pModifPublisher, QUVPLMOperationModifEvent::ClassName(),
                static_cast<QUVSubscriberMethod>(&QUVPLMCopyRLKNavManager::UpdateModif), nullptr);
}

// Starts by removing the earlier subscriptions, so repeated calls do not stack the two handlers.
// Without an event manager it returns quietly and subscribes nothing new.
void QUVPLMCopyRLKNavManager::AddCallbackToExpand() {
  RemoveSubscriberCallbackToExpand();
  QUVEventSubscriber* eventManager = nullptr;  // one reference when set
  QUVOrloExpandServices::GetEventManager(&eventManager);
  if (!eventManager) return;
  ::AddCallback(this, eventManager, QUVImmNavTreeNotification::ClassName(),
                static_cast<QUVSubscriberMethod>(&QUVPLMCopyRLKNavManager::OnExpandStatusChange),
                nullptr);
  ::AddCallback(this, eventManager, QUVImmNavRemoveBranchNotif::ClassName(),
                static_cast<QUVSubscriberMethod>(&QUVPLMCopyRLKNavManager::OnKeepRemoveChange),
                nullptr);
  eventManager->Release();
}

void QUVPLMCopyRLKNavManager::RemoveSubscriberCallback() {
  QUVPLMCopyRLKNavManagerTrace.TraPutLN(
      "\n------------- QUVPLMCopyRLKNavManager::RemoveSubscriberCallback ------------------");
  // The publisher stays held, with its reference.
  if (_pModifPublisher) ::RemoveSubscriberCallbacks(this, _pModifPublisher);
}

void QUVPLMCopyRLKNavManager::RemoveSubscriberCallbackToExpand() {
  QUVPLMCopyRLKNavManagerTrace.TraPutLN(
      "\n------------- QUVPLMCopyRLKNavManager::RemoveSubscriberCallbackToExpand "
      "------------------");
  QUVEventSubscriber* eventManager = nullptr;  // one reference when set
  QUVOrloExpandServices::GetEventManager(&eventManager);
  // The removal below names no event, so one call covers both the tree and the remove-branch
  // subscriptions.
  if (!eventManager) return;
  ::RemoveSubscriberCallbacks(this, eventManager);
  eventManager->Release();
}
