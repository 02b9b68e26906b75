// Construction, copying, assignment and destruction of the manager.
#include "QUVCallbackManager.h"
#include "QUVPLMCopyRLKNavManager.h"
#include "manager/ManagerTrace.h"

// Subscribes to nothing; AddCallback and AddCallbackToExpand do that later. navTOS is stored
// without AddRef and is not released by the destructor, so its owner must keep it alive while the
// manager uses it.
QUVPLMCopyRLKNavManager::QUVPLMCopyRLKNavManager(QUVIRLKNavTOS* navTOS)
    : QUVBaseUnknown(), _pNavTOS(navTOS), _pModifPublisher(nullptr) {
  QUVPLMCopyRLKNavManagerTrace.TraPutLN(
      "\n------------- QUVPLMCopyRLKNavManager CONSTRUCTOR ------------------");
}

QUVPLMCopyRLKNavManager::QUVPLMCopyRLKNavManager(const QUVPLMCopyRLKNavManager& other)
    : QUVBaseUnknown(other), _pNavTOS(other._pNavTOS), _pModifPublisher(other._pModifPublisher) {
  // The copy's own reference; it is subscribed to nothing.
  if (_pModifPublisher) _pModifPublisher->AddRef();
}

QUVPLMCopyRLKNavManager& QUVPLMCopyRLKNavManager::operator=(const QUVPLMCopyRLKNavManager& other) {
  QUVBaseUnknown::operator=(other);
  _pNavTOS = other._pNavTOS;
  // The same publisher (self-assignment included) keeps its reference and
  // its subscription.
  if (other._pModifPublisher == _pModifPublisher) return *this;
  // Unsubscribing comes first, while the held reference still keeps the old publisher alive. The
  // new publisher gains a reference below but no subscription; that takes a call of AddCallback.
  if (_pModifPublisher) {
    ::RemoveSubscriberCallbacks(this, _pModifPublisher);
    _pModifPublisher->Release();
  }
  _pModifPublisher = other._pModifPublisher;
  if (_pModifPublisher) _pModifPublisher->AddRef();
  return *this;
}

QUVPLMCopyRLKNavManager::~QUVPLMCopyRLKNavManager() {
  QUVPLMCopyRLKNavManagerTrace.TraPutLN(
      "\n------------- QUVPLMCopyRLKNavManager DESTRUCTOR ------------------");
  // RemoveSubscriberCallback must run before the Release below, since it works through
  // _pModifPublisher and needs that publisher still held.
  RemoveSubscriberCallback();
  RemoveSubscriberCallbackToExpand();
  _pNavTOS = nullptr;
  if (_pModifPublisher) {
    _pModifPublisher->Release();
    _pModifPublisher = nullptr;
  }
}
