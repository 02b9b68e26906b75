// Subscription to the host's notifications.
//
//   ::AddCallback(this, publisher, QUVImmNavTreeNotification::ClassName(),
//                 static_cast<QUVSubscriberMethod>(&MyClass::OnTree), nullptr);
//
// Every later notification of that class from the publisher calls the
// subscriber's method, synchronously, in subscription order. The dispatch
// takes no reference on the subscriber or the publisher.
#ifndef QUVCallbackManager_h
#define QUVCallbackManager_h

#include "QUVBaseUnknown.h"

class QUVNotification;

typedef const char* QUVCallbackEvent;
typedef void* QUVSubscriberData;
typedef int QUVCallback;

// (event class name, publisher, notification, subscriber data, callback id)
typedef void (QUVBaseUnknown::*QUVSubscriberMethod)(QUVCallbackEvent event, void* publisher,
                                                    QUVNotification* notification,
                                                    QUVSubscriberData data, QUVCallback callback);

// Returns the id of the new subscription, 0 when none was made.
ExportedByQUVHost QUVCallback AddCallback(QUVBaseUnknown* subscriber, QUVBaseUnknown* publisher,
                                          QUVCallbackEvent event, QUVSubscriberMethod method,
                                          QUVSubscriberData data);

// Ends every subscription of the subscriber on the publisher.
ExportedByQUVHost void RemoveSubscriberCallbacks(QUVBaseUnknown* subscriber,
                                                 QUVBaseUnknown* publisher);

#endif
