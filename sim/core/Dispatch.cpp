/*
 * Keeps callback subscriptions in one list per publisher and calls them synchronously when that
 * publisher notifies. Subscribe appends a shared record, RemoveSubscriber flags records before
 * erasing them, and Publish walks a copy of the list, so the flag is what tells a delivery under
 * way that a record has gone. Lookups by publisher go through Key, whichever interface names it.
 * The free functions at the end forward to the dispatch of the current core.
 */
#include "sim/core/Dispatch.h"

#include <algorithm>

#include "sim/core/HostCore.h"
#include "sim/core/HostObject.h"
#include "sim/core/Journal.h"

namespace sim {

QUVBaseUnknown* Dispatch::Key(QUVBaseUnknown* publisher) {
  // A publisher may be named by any of its interfaces: key on the object.
  if (HostObject* object = HostObjectOf(publisher)) return object->Self();
  // An object the host did not make is keyed by its GetImpl(0) pointer. Null keys to null, under
  // which Subscribe stores nothing.
  return publisher ? publisher->GetImpl(0) : nullptr;
}

QUVCallback Dispatch::Subscribe(QUVBaseUnknown* subscriber, QUVBaseUnknown* publisher,
                                const char* event, QUVSubscriberMethod method,
                                QUVSubscriberData data) {
  if (_journal.On())
    _journal.Record("Dispatch", "AddCallback",
                    {LabelOf(subscriber), LabelOf(publisher), event ? event : "null"});
  // A refused call has already been journaled above. It returns 0, while ids count up from 1.
  if (!subscriber || !publisher || !event || !method) return 0;
  auto subscription = std::make_shared<Subscription>();
  subscription->id = _nextId++;
  subscription->subscriber = subscriber;
  subscription->event = event;
  subscription->method = method;
  subscription->data = data;
  // Equal subscriptions are not merged: subscribing twice gives two ids and two calls per
  // notification.
  _byPublisher[Key(publisher)].push_back(subscription);
  return subscription->id;
}

void Dispatch::RemoveSubscriber(QUVBaseUnknown* subscriber, QUVBaseUnknown* publisher) {
  if (_journal.On())
    _journal.Record("Dispatch", "RemoveSubscriberCallbacks",
                    {LabelOf(subscriber), LabelOf(publisher)});
  auto found = _byPublisher.find(Key(publisher));
  if (found == _byPublisher.end()) return;
  List& list = found->second;
  // Flag first, then erase: a Publish in progress has its own copy of the list, where erasing here
  // changes nothing.
  for (auto& subscription : list)
    if (subscription->subscriber == subscriber) subscription->removed = true;
  list.erase(std::remove_if(list.begin(), list.end(),
                            [](const std::shared_ptr<Subscription>& s) { return s->removed; }),
             list.end());
}

void Dispatch::Publish(QUVBaseUnknown* publisher, const char* event,
                       QUVNotification* notification) {
  auto found = _byPublisher.find(Key(publisher));
  if (found == _byPublisher.end()) return;
  // The subscriptions present now; the shared pointers keep removed ones
  // readable until this delivery is over.
  const List present = found->second;
  for (const auto& subscription : present) {
    // Read just before each call, so a handler that removes a later subscriber still prevents that
    // call.
    if (subscription->removed || subscription->event != event) continue;
    QUVBaseUnknown* subscriber = subscription->subscriber;
    (subscriber->*(subscription->method))(event, publisher, notification, subscription->data,
                                          subscription->id);
  }
}

int Dispatch::Count(QUVBaseUnknown* subscriber, QUVBaseUnknown* publisher,
                    const char* event) const {
  auto found = _byPublisher.find(Key(publisher));
  if (found == _byPublisher.end()) return 0;
  return static_cast<int>(std::count_if(found->second.begin(), found->second.end(),
                                        [&](const std::shared_ptr<Subscription>& s) {
                                          // The subscriber is compared by pointer, not through
                                          // Key.
                                          return s->subscriber == subscriber && s->event == event;
                                        }));
}

int Dispatch::Count(QUVBaseUnknown* subscriber) const {
  int count = 0;
  for (const auto& entry : _byPublisher)
    for (const auto& s : entry.second)
      if (s->subscriber == subscriber) ++count;
  return count;
}

}  // namespace sim

QUVCallback AddCallback(QUVBaseUnknown* subscriber, QUVBaseUnknown* publisher,
                        QUVCallbackEvent event, QUVSubscriberMethod method,
                        QUVSubscriberData data) {
  sim::HostCore* core = sim::HostCore::Current();
  return core ? core->GetDispatch().Subscribe(subscriber, publisher, event, method, data) : 0;
}

void RemoveSubscriberCallbacks(QUVBaseUnknown* subscriber, QUVBaseUnknown* publisher) {
  if (sim::HostCore* core = sim::HostCore::Current())
    core->GetDispatch().RemoveSubscriber(subscriber, publisher);
}
