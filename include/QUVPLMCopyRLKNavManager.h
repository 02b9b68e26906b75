// The navigator manager of the PLM copy command: keeps the copy navigator and
// the current copy operation in step.
//
// The host creates one for the copy navigator, subscribes it and, last,
// deletes it:
//
//   auto* manager = new QUVPLMCopyRLKNavManager(navTOS);
//   manager->AddCallbackToExpand();      // tree and remove-branch notifications
//   manager->AddCallback(modifPublisher); // the operation's modification events
//   ...
//   delete manager;                       // ends every subscription
#ifndef QUVPLMCopyRLKNavManager_h
#define QUVPLMCopyRLKNavManager_h

#include "PLMCopyModelRLKNavExport.h"
#include "QUVBaseUnknown.h"
#include "QUVIImmOccurrenceNavigate.h"
#include "QUVListPtrQUVIImmOccurrenceNavigate.h"
#include "QUVListValQUVBaseUnknown_var.h"

class ListedFathers;
class QUVIPLMOperation;
class QUVIRLKNavTOS;
class QUVNotification;

class ExportedByPLMCopyModelRLKNav QUVPLMCopyRLKNavManager : public QUVBaseUnknown {
 public:
  // Keeps navTOS without a reference of its own.
  explicit QUVPLMCopyRLKNavManager(QUVIRLKNavTOS* navTOS);
  // The copy holds a reference of its own on the publisher and is subscribed
  // to nothing.
  QUVPLMCopyRLKNavManager(const QUVPLMCopyRLKNavManager& other);
  // Takes the other manager's publisher, with a reference of its own, without
  // subscribing to it; keeps everything when it is the same publisher.
  QUVPLMCopyRLKNavManager& operator=(const QUVPLMCopyRLKNavManager& other);
  // Ends every subscription and releases the publisher.
  ~QUVPLMCopyRLKNavManager() override;

  // Subscribes UpdateModif to the publisher's modification events, in place
  // of the publisher held before; holds one reference on it. Null is ignored.
  void AddCallback(QUVBaseUnknown* publisher);
  // Subscribes the tree and remove-branch handlers on the navigator's event
  // manager, once each, ending any earlier subscription there first.
  void AddCallbackToExpand();

 private:
  void RemoveSubscriberCallback();
  void RemoveSubscriberCallbackToExpand();

  // Handlers, in the host's callback form; only the notification is read.
  void UpdateModif(const char* event, void* publisher, QUVNotification* notification, void* data,
                   int callback);
  void OnExpandStatusChange(const char* event, void* publisher, QUVNotification* notification,
                            void* data, int callback);
  void OnKeepRemoveChange(const char* event, void* publisher, QUVNotification* notification,
                          void* data, int callback);

  void AddStructure(QUVBaseUnknown_var& object, QUVIPLMOperation* operation, short& status);
  void RemoveStructure(QUVListValQUVBaseUnknown_var& objects, QUVIPLMOperation* operation);
  void _GetBranch(QUVIImmOccurrenceNavigate_var& occurrence,
                  QUVListPtrQUVIImmOccurrenceNavigate& branch);
  // The same, with what the notification's earlier climbs have listed
  // (library-internal): each father's children are listed once.
  void _GetBranch(QUVIImmOccurrenceNavigate_var& occurrence,
                  QUVListPtrQUVIImmOccurrenceNavigate& branch, ListedFathers& fathers);
  void _GetAllChildren(QUVIImmOccurrenceNavigate*& occurrence,
                       QUVListPtrQUVIImmOccurrenceNavigate& branch);

  QUVIRLKNavTOS* _pNavTOS;           // not referenced by the manager
  QUVBaseUnknown* _pModifPublisher;  // one reference while set
};

#endif
