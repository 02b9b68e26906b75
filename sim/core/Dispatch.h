// Synchronous notification dispatch.
//
// Delivery goes to the subscriptions present when it began, in subscription
// order, less those removed since: a handler may subscribe or unsubscribe
// anyone, itself included, while a notification is being delivered.
#ifndef SIM_CORE_DISPATCH_H
#define SIM_CORE_DISPATCH_H

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "QUVCallbackManager.h"

namespace sim {

class Journal;

class Dispatch {
 public:
  explicit Dispatch(Journal& journal) : _journal(journal) {}

  QUVCallback Subscribe(QUVBaseUnknown* subscriber, QUVBaseUnknown* publisher, const char* event,
                        QUVSubscriberMethod method, QUVSubscriberData data);
  void RemoveSubscriber(QUVBaseUnknown* subscriber, QUVBaseUnknown* publisher);
  // Calls every matching subscription; the notification may be null.
  void Publish(QUVBaseUnknown* publisher, const char* event, QUVNotification* notification);

  // Subscriptions of the subscriber on the publisher for that event.
  int Count(QUVBaseUnknown* subscriber, QUVBaseUnknown* publisher, const char* event) const;
  // Subscriptions of the subscriber on any publisher.
  int Count(QUVBaseUnknown* subscriber) const;

 private:
  struct Subscription {
    QUVCallback id;
    QUVBaseUnknown* subscriber;
    std::string event;
    QUVSubscriberMethod method;
    QUVSubscriberData data;
    bool removed = false;
  };
  using List = std::vector<std::shared_ptr<Subscription>>;

  static QUVBaseUnknown* Key(QUVBaseUnknown* publisher);

  Journal& _journal;
  QUVCallback _nextId = 1;
  std::unordered_map<QUVBaseUnknown*, List> _byPublisher;
};

}  // namespace sim

#endif
