// Dispatch stays correct when subscribers leave or join during delivery.
#include <functional>
#include <string>

#include "QUVCallbackManager.h"
#include "QUVImmNavTreeNotification.h"
#include "support/HostTest.h"

namespace plmtest {
namespace {

const char* const kEvent = "QUVImmNavTreeNotification";

// A subscriber that records its deliveries and runs an action during them.
class Subscriber : public QUVBaseUnknown {
 public:
  Subscriber(std::string name, std::vector<std::string>& log) : _name(std::move(name)), _log(log) {}
  void Subscribe(QUVBaseUnknown* publisher) {
    ::AddCallback(this, publisher, kEvent, static_cast<QUVSubscriberMethod>(&Subscriber::On),
                  nullptr);
  }
  std::function<void()> during;

 private:
  void On(const char* event, void*, QUVNotification* notification, void*, int) {
    // The entry is written before the action runs, so a subscriber that removes itself in the
    // action is still logged for this delivery.
    _log.push_back(_name + ":" + event + (notification ? "" : ":null"));
    if (during) during();
  }
  std::string _name;
  // Shared by all subscribers of a test, so that one list shows the order of calls across them.
  std::vector<std::string>& _log;
};

class DispatchTest : public HostTest {
 protected:
  QUVBaseUnknown* Publisher() { return &Navigator().Publisher(); }
  // The notification is null, hence the ":null" ending of the entries expected below.
  void Publish() { host.GetDispatch().Publish(Publisher(), kEvent, nullptr); }
  // Declared before the subscribers because they bind to it: members are built in this order and
  // destroyed in reverse, so the log outlives them.
  std::vector<std::string> log;
  Subscriber a{"a", log}, b{"b", log}, c{"c", log};
};

TEST_F(DispatchTest, DeliversInSubscriptionOrderOnlyMatchingEvents) {
  a.Subscribe(Publisher());
  b.Subscribe(Publisher());
  // Two near misses come first: the right publisher with another event, then the right event from
  // another publisher. Neither may leave an entry, so the log holds just the two from Publish.
  host.GetDispatch().Publish(Publisher(), "OtherEvent", nullptr);
  host.GetDispatch().Publish(&Operation(), kEvent, nullptr);
  Publish();
  EXPECT_THAT(log, ::testing::ElementsAre("a:QUVImmNavTreeNotification:null",
                                          "b:QUVImmNavTreeNotification:null"));
}

TEST_F(DispatchTest, SubscriberLeavingDuringDeliveryIsSafe) {
  a.Subscribe(Publisher());
  b.Subscribe(Publisher());
  c.Subscribe(Publisher());
  a.during = [&] { ::RemoveSubscriberCallbacks(&a, Publisher()); };  // itself
  // c is subscribed after b and still waiting when b removes it, so a delivery that worked from an
  // unchecked copy of the list would still call it.
  b.during = [&] { ::RemoveSubscriberCallbacks(&c, Publisher()); };  // one not yet called
  Publish();
  EXPECT_THAT(log, ::testing::ElementsAre("a:QUVImmNavTreeNotification:null",
                                          "b:QUVImmNavTreeNotification:null"));
  log.clear();
  // Only b is left. Its action runs again and removes c a second time, which must do no harm.
  Publish();
  EXPECT_THAT(log, ::testing::ElementsAre("b:QUVImmNavTreeNotification:null"));
}

TEST_F(DispatchTest, SubscriberJoiningDuringDeliveryIsCalledFromTheNextOne) {
  a.Subscribe(Publisher());
  // The action works once: without the reset, the second Publish would subscribe b again.
  a.during = [&] {
    b.Subscribe(Publisher());
    a.during = nullptr;
  };
  Publish();
  // Only a has been called: b joined while the first delivery was under way. The second delivery
  // then adds one entry for each, three in all.
  EXPECT_EQ(log.size(), 1u);
  Publish();
  EXPECT_THAT(log, ::testing::ElementsAre("a:QUVImmNavTreeNotification:null",
                                          "a:QUVImmNavTreeNotification:null",
                                          "b:QUVImmNavTreeNotification:null"));
  EXPECT_EQ(host.GetDispatch().Count(&b, Publisher(), kEvent), 1);
}

TEST_F(DispatchTest, PublisherIsTheObjectWhicheverInterfaceNamesIt) {
  host.Load(sim::Structure().Reference("Bike").Root("Bike", "Main"));
  sim::StructureTree& tree = *Navigator().FindTree("Main");
  // Subscribing goes through the pointer from TOS(), while publishing and removal use the tree's
  // own address. Both must resolve to one publisher, or the event would not arrive and the
  // subscription would remain after the removal.
  a.Subscribe(tree.TOS());
  host.GetDispatch().Publish(&tree, kEvent, nullptr);
  EXPECT_EQ(log.size(), 1u);
  ::RemoveSubscriberCallbacks(&a, &tree);
  EXPECT_EQ(host.GetDispatch().Count(&a), 0);
}

}  // namespace
}  // namespace plmtest
