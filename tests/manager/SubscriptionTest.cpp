// The manager's subscriptions: the modification publisher it holds, and the
// navigator's tree and remove-branch notifications.
#include <functional>
#include <memory>
#include <ostream>

#include "manager/Banners.h"
#include "support/ManagerTest.h"

namespace plmtest {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

const char* const kModifEvent = "QUVPLMOperationModifEvent";
const char* const kTreeNotification = "QUVImmNavTreeNotification";
const char* const kRemoveNotification = "QUVImmNavRemoveBranchNotif";

using Manager = std::unique_ptr<QUVPLMCopyRLKNavManager>;

// ---------------------------------------------------------------------------
// The modification subscription, state by operation. p is the operation's
// own modification publisher, q a second publisher.

enum class Start { Nothing, HoldsQSubscribed, HoldsQUnsubscribed };
enum class Step {
  AddCallbackP,
  AddCallbackQ,
  AddCallbackNull,
  AssignFromHolderOfP,
  AssignFromHolderOfQ,
  AssignFromHolderOfNothing,
  Delete
};

struct StateCase {
  const char* name;
  Start start;
  Step step;
  // After the step: the manager's modification subscriptions on p and on q,
  // and the references held on each by others than the host.
  int subscribedP;
  int subscribedQ;
  ULONG extraP;
  ULONG extraQ;
  // The banners that the step wrote.
  std::vector<std::string> banners;
};

void PrintTo(const StateCase& c, std::ostream* out) { *out << c.name; }

const std::vector<std::string> kAddCallback = {kAddCallbackBanner};
const std::vector<std::string> kNone = {};
const std::vector<std::string> kDeletion = {kDestructorBanner, kRemoveCallbackBanner,
                                            kRemoveExpandCallbackBanner};

// clang-format off
const StateCase kStateCases[] = {
  // name                                   start                     step                             subP subQ exP exQ banners
  {"Nothing_AddCallbackP",                  Start::Nothing,            Step::AddCallbackP,              1, 0, 1, 0, kAddCallback},
  {"Nothing_AddCallbackQ",                  Start::Nothing,            Step::AddCallbackQ,              0, 1, 0, 1, kAddCallback},
  {"Nothing_AddCallbackNull",               Start::Nothing,            Step::AddCallbackNull,           0, 0, 0, 0, kAddCallback},
  {"Nothing_AssignFromHolderOfP",           Start::Nothing,            Step::AssignFromHolderOfP,       0, 0, 1, 0, kNone},
  {"Nothing_AssignFromHolderOfQ",           Start::Nothing,            Step::AssignFromHolderOfQ,       0, 0, 0, 1, kNone},
  {"Nothing_AssignFromHolderOfNothing",     Start::Nothing,            Step::AssignFromHolderOfNothing, 0, 0, 0, 0, kNone},
  {"Nothing_Delete",                        Start::Nothing,            Step::Delete,                    0, 0, 0, 0, kDeletion},
  {"Subscribed_AddCallbackP",               Start::HoldsQSubscribed,   Step::AddCallbackP,              1, 0, 1, 0, kAddCallback},
  {"Subscribed_AddCallbackHeld",            Start::HoldsQSubscribed,   Step::AddCallbackQ,              0, 1, 0, 1, kAddCallback},
  {"Subscribed_AddCallbackNull",            Start::HoldsQSubscribed,   Step::AddCallbackNull,           0, 1, 0, 1, kAddCallback},
  {"Subscribed_AssignFromHolderOfP",        Start::HoldsQSubscribed,   Step::AssignFromHolderOfP,       0, 0, 1, 0, kNone},
  {"Subscribed_AssignFromHolderOfHeld",     Start::HoldsQSubscribed,   Step::AssignFromHolderOfQ,       0, 1, 0, 1, kNone},
  {"Subscribed_AssignFromHolderOfNothing",  Start::HoldsQSubscribed,   Step::AssignFromHolderOfNothing, 0, 0, 0, 0, kNone},
  {"Subscribed_Delete",                     Start::HoldsQSubscribed,   Step::Delete,                    0, 0, 0, 0, kDeletion},
  {"Unsubscribed_AddCallbackP",             Start::HoldsQUnsubscribed, Step::AddCallbackP,              1, 0, 1, 0, kAddCallback},
  {"Unsubscribed_AddCallbackHeld",          Start::HoldsQUnsubscribed, Step::AddCallbackQ,              0, 1, 0, 1, kAddCallback},
  {"Unsubscribed_AddCallbackNull",          Start::HoldsQUnsubscribed, Step::AddCallbackNull,           0, 0, 0, 1, kAddCallback},
  {"Unsubscribed_AssignFromHolderOfP",      Start::HoldsQUnsubscribed, Step::AssignFromHolderOfP,       0, 0, 1, 0, kNone},
  {"Unsubscribed_AssignFromHolderOfHeld",   Start::HoldsQUnsubscribed, Step::AssignFromHolderOfQ,       0, 0, 0, 1, kNone},
  {"Unsubscribed_AssignFromHolderOfNothing",Start::HoldsQUnsubscribed, Step::AssignFromHolderOfNothing, 0, 0, 0, 0, kNone},
  {"Unsubscribed_Delete",                   Start::HoldsQUnsubscribed, Step::Delete,                    0, 0, 0, 0, kDeletion},
};
// clang-format on

class ModifSubscriptionTest : public ManagerTest, public ::testing::WithParamInterface<StateCase> {
 protected:
  QUVBaseUnknown* P() { return Plm().ModifPublisher(); }
  QUVBaseUnknown* Q() { return &q; }

  int Subscriptions(QUVBaseUnknown* subscriber, QUVBaseUnknown* publisher) {
    return host.GetDispatch().Count(subscriber, publisher, kModifEvent);
  }

  // A manager in the starting state. The unsubscribed holder is a copy of a
  // subscribed one, whose own deletion leaves the copy as the only holder.
  Manager Begin(Start start) {
    if (start == Start::Nothing) return std::make_unique<QUVPLMCopyRLKNavManager>(nullptr);
    auto subscribed = std::make_unique<QUVPLMCopyRLKNavManager>(nullptr);
    subscribed->AddCallback(Q());
    if (start == Start::HoldsQSubscribed) return subscribed;
    return std::make_unique<QUVPLMCopyRLKNavManager>(*subscribed);
  }

  // Performs the step; the trace holds only what the step itself wrote.
  void Perform(Step step, Manager& manager) {
    switch (step) {
      case Step::AddCallbackP:
        return Traced([&] { manager->AddCallback(P()); });
      case Step::AddCallbackQ:
        return Traced([&] { manager->AddCallback(Q()); });
      case Step::AddCallbackNull:
        return Traced([&] { manager->AddCallback(nullptr); });
      case Step::AssignFromHolderOfP:
        return AssignFrom(P(), manager);
      case Step::AssignFromHolderOfQ:
        return AssignFrom(Q(), manager);
      case Step::AssignFromHolderOfNothing:
        return AssignFrom(nullptr, manager);
      case Step::Delete:
        return Traced([&] { manager.reset(); });
    }
  }

  void Traced(const std::function<void()>& action) {
    trace.Clear();
    action();
    stepBanners = trace.Lines();
  }

  // The source is subscribed to its publisher and deleted after the
  // assignment, so that only the manager's own share remains.
  void AssignFrom(QUVBaseUnknown* publisher, Manager& manager) {
    auto source = std::make_unique<QUVPLMCopyRLKNavManager>(nullptr);
    source->AddCallback(publisher);
    Traced([&] { *manager = *source; });
    source.reset();
  }

  sim::Component& q = Plm().AddComponent(sim::Component::Kind::Reference, "Q");
  std::vector<std::string> stepBanners;
};

TEST_P(ModifSubscriptionTest, StepLeavesSubscriptionsAndReferences) {
  const StateCase& c = GetParam();
  Manager manager = Begin(c.start);
  QUVBaseUnknown* const subscriber = manager.get();  // compared only, also once deleted

  Perform(c.step, manager);

  EXPECT_EQ(Subscriptions(subscriber, P()), c.subscribedP) << "subscriptions on p";
  EXPECT_EQ(Subscriptions(subscriber, Q()), c.subscribedQ) << "subscriptions on q";
  EXPECT_EQ(host.GetDispatch().Count(subscriber), c.subscribedP + c.subscribedQ)
      << "subscriptions anywhere";
  EXPECT_EQ(Operation().Extra(), c.extraP) << "references on p";
  EXPECT_EQ(q.Extra(), c.extraQ) << "references on q";
  EXPECT_THAT(stepBanners, ElementsAreArray(c.banners));

  // An event published by each publisher reaches the handler only where the
  // manager is subscribed: each call of the handler is one performance event.
  const std::size_t before = host.GetPerf().Events().size();
  host.GetDispatch().Publish(P(), kModifEvent, nullptr);
  EXPECT_EQ(host.GetPerf().Events().size() - before, static_cast<std::size_t>(c.subscribedP))
      << "handler calls for an event of p";
  host.GetDispatch().Publish(Q(), kModifEvent, nullptr);
  EXPECT_EQ(host.GetPerf().Events().size() - before,
            static_cast<std::size_t>(c.subscribedP + c.subscribedQ))
      << "handler calls for an event of q";
}

INSTANTIATE_TEST_SUITE_P(AllStates, ModifSubscriptionTest, ::testing::ValuesIn(kStateCases),
                         [](const auto& param) { return std::string(param.param.name); });

// ---------------------------------------------------------------------------
// The order of the host calls where it matters: the subscription on the
// held publisher ends before the new reference is taken, and the new
// reference comes before the old one is released, so that renewing the held
// publisher never lets it go.

class SubscriptionOrderTest : public ManagerTest {};

TEST_F(SubscriptionOrderTest, AddCallbackEndsTakesReleasesThenSubscribes) {
  sim::Component& q = Plm().AddComponent(sim::Component::Kind::Reference, "Q");
  struct Case {
    const char* name;
    QUVBaseUnknown* next;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {"another publisher",
       Plm().ModifPublisher(),
       {"Dispatch.RemoveSubscriberCallbacks(object, Q)", "Operation.AddRef() -> 2",
        "Q.Release() -> 1", "Dispatch.AddCallback(object, Operation, QUVPLMOperationModifEvent)"}},
      {"the held publisher",
       &q,
       {"Dispatch.RemoveSubscriberCallbacks(object, Q)", "Q.AddRef() -> 3", "Q.Release() -> 2",
        "Dispatch.AddCallback(object, Q, QUVPLMOperationModifEvent)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QUVPLMCopyRLKNavManager manager(nullptr);
    manager.AddCallback(&q);
    Journal().Enable(sim::Journal::All);
    manager.AddCallback(c.next);
    Journal().Disable();
    // The entry point's banner comes before any host call.
    std::vector<std::string> expected{
        "Trace(PLMCopy): \n------------- QUVPLMCopyRLKNavManager::AddCallback ------------------"};
    expected.insert(expected.end(), c.calls.begin(), c.calls.end());
    EXPECT_THAT(Journal().Lines(), ElementsAreArray(expected));
    Journal().Clear();
  }
}

TEST_F(SubscriptionOrderTest, DeletionEndsBothSubscriptionsBeforeReleasingThePublisher) {
  auto manager = std::make_unique<QUVPLMCopyRLKNavManager>(nullptr);
  manager->AddCallbackToExpand();
  manager->AddCallback(Plm().ModifPublisher());
  Journal().Enable(sim::Journal::All);
  manager.reset();
  Journal().Disable();
  EXPECT_THAT(Journal().Lines(),
              ElementsAre("Trace(PLMCopy): \n------------- QUVPLMCopyRLKNavManager DESTRUCTOR "
                          "------------------",
                          "Trace(PLMCopy): \n------------- "
                          "QUVPLMCopyRLKNavManager::RemoveSubscriberCallback ------------------",
                          "Dispatch.RemoveSubscriberCallbacks(object, Operation)",
                          "Trace(PLMCopy): \n------------- "
                          "QUVPLMCopyRLKNavManager::RemoveSubscriberCallbackToExpand "
                          "------------------",
                          "EventManager.AddRef() -> 2",
                          "QUVOrloExpandServices.GetEventManager() -> EventManager",
                          "Dispatch.RemoveSubscriberCallbacks(object, EventManager)",
                          "EventManager.Release() -> 1", "Operation.Release() -> 1"));
}

// The navigator's subscriptions end before they are made anew, the tree
// handler's before the remove-branch handler's, each fetch of the event
// manager released before the next step.
TEST_F(SubscriptionOrderTest, AddCallbackToExpandEndsThenSubscribesTreeThenRemoval) {
  QUVPLMCopyRLKNavManager manager(nullptr);
  Journal().Enable(sim::Journal::All);
  manager.AddCallbackToExpand();
  Journal().Disable();
  EXPECT_THAT(Journal().Lines(),
              ElementsAre("Trace(PLMCopy): \n------------- "
                          "QUVPLMCopyRLKNavManager::RemoveSubscriberCallbackToExpand "
                          "------------------",
                          "EventManager.AddRef() -> 2",
                          "QUVOrloExpandServices.GetEventManager() -> EventManager",
                          "Dispatch.RemoveSubscriberCallbacks(object, EventManager)",
                          "EventManager.Release() -> 1", "EventManager.AddRef() -> 2",
                          "QUVOrloExpandServices.GetEventManager() -> EventManager",
                          "Dispatch.AddCallback(object, EventManager, QUVImmNavTreeNotification)",
                          "Dispatch.AddCallback(object, EventManager, QUVImmNavRemoveBranchNotif)",
                          "EventManager.Release() -> 1"));
}

// ---------------------------------------------------------------------------
// The navigator's notifications.

class ExpandSubscriptionTest : public ManagerTest {
 protected:
  QUVBaseUnknown* EventManager() { return &Navigator().Publisher(); }
  int Subscriptions(QUVBaseUnknown* subscriber, const char* event) {
    return host.GetDispatch().Count(subscriber, EventManager(), event);
  }
  // One tree notification and one remove-branch notification that ask for
  // nothing beyond the handlers' entry.
  void PublishBoth() {
    Navigator().PublishTree(nullptr, 0);
    Navigator().PublishRemove({}, 0);
  }
};

TEST_F(ExpandSubscriptionTest, TwiceLeavesOneSubscriptionOfEachHandler) {
  QUVPLMCopyRLKNavManager& manager = MakeManager(false);
  trace.Clear();

  manager.AddCallbackToExpand();
  manager.AddCallbackToExpand();

  EXPECT_THAT(trace.Lines(), ElementsAre(kRemoveExpandCallbackBanner, kRemoveExpandCallbackBanner));
  EXPECT_EQ(Subscriptions(&manager, kTreeNotification), 1);
  EXPECT_EQ(Subscriptions(&manager, kRemoveNotification), 1);
  EXPECT_EQ(host.GetDispatch().Count(&manager), 2);
  EXPECT_EQ(Navigator().Publisher().Extra(), 0u) << "the event manager is not kept";

  trace.Clear();
  PublishBoth();
  EXPECT_EQ(CountLines(trace.Lines(), kExpandHandlerBanner), 1);
  EXPECT_EQ(CountLines(trace.Lines(), kRemoveHandlerBanner), 1);
}

TEST_F(ExpandSubscriptionTest, NavigatorAndModificationSubscriptionsAreIndependent) {
  // Renewing the navigator subscriptions leaves the modification one, and
  // renewing that leaves the navigator ones.
  QUVPLMCopyRLKNavManager& manager = MakeManager(true);
  manager.AddCallbackToExpand();
  manager.AddCallback(Plm().ModifPublisher());
  EXPECT_EQ(Subscriptions(&manager, kTreeNotification), 1);
  EXPECT_EQ(Subscriptions(&manager, kRemoveNotification), 1);
  EXPECT_EQ(host.GetDispatch().Count(&manager, Plm().ModifPublisher(), kModifEvent), 1);
  EXPECT_EQ(Operation().Extra(), 1u);
}

TEST_F(ExpandSubscriptionTest, WithoutEventManagerOnlyTheBannerIsWritten) {
  QUVPLMCopyRLKNavManager& manager = MakeManager(false);
  manager.AddCallback(Plm().ModifPublisher());
  Navigator().SetEventManagerAvailable(false);
  trace.Clear();

  manager.AddCallbackToExpand();

  EXPECT_THAT(trace.Lines(), ElementsAre(kRemoveExpandCallbackBanner));
  EXPECT_EQ(Subscriptions(&manager, kTreeNotification), 0);
  EXPECT_EQ(Subscriptions(&manager, kRemoveNotification), 0);
  trace.Clear();
  PublishBoth();
  EXPECT_THAT(trace.Lines(), IsEmpty());

  // Deletion without an event manager still ends the modification
  // subscription and releases the publisher.
  QUVBaseUnknown* const subscriber = &manager;
  managers.clear();
  EXPECT_EQ(host.GetDispatch().Count(subscriber), 0);
  EXPECT_EQ(Operation().Extra(), 0u);
}

TEST_F(ExpandSubscriptionTest, DeletionEndsTheNavigatorSubscriptions) {
  QUVPLMCopyRLKNavManager& manager = MakeManager(true);
  QUVBaseUnknown* const subscriber = &manager;
  managers.clear();
  EXPECT_EQ(host.GetDispatch().Count(subscriber), 0);
  trace.Clear();
  PublishBoth();
  EXPECT_THAT(trace.Lines(), IsEmpty());
}

}  // namespace
}  // namespace plmtest
