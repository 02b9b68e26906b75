// The manager's construction, copying, assignment and destruction, and the
// library's marker.
#include <memory>

#include "PLMCopyModelRLKNavMarker.h"
#include "manager/Banners.h"
#include "support/ManagerTest.h"

namespace plmtest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const char* const kModifEvent = "QUVPLMOperationModifEvent";
const char* const kTreeNotification = "QUVImmNavTreeNotification";
const char* const kRemoveNotification = "QUVImmNavRemoveBranchNotif";

// The managers are made by MakeManager and owned by the fixture's managers list, so clearing that
// list is what destroys them.
class LifecycleTest : public ManagerTest {
 protected:
  QUVBaseUnknown* Publisher() { return Plm().ModifPublisher(); }
  QUVBaseUnknown* EventManager() { return &Navigator().Publisher(); }
  // Subscriptions of the manager: modification, tree, remove-branch.
  std::vector<int> SubscriptionsOf(QUVBaseUnknown* manager) {
    sim::Dispatch& dispatch = host.GetDispatch();
    // The counts keep one order, modification, tree, remove-branch, so a fully subscribed manager
    // reads 1, 1, 1.
    return {dispatch.Count(manager, Publisher(), kModifEvent),
            dispatch.Count(manager, EventManager(), kTreeNotification),
            dispatch.Count(manager, EventManager(), kRemoveNotification)};
  }
};

// Even with nothing subscribed, the destructor goes through both removal routines, which is why
// their banners follow its own.
TEST_F(LifecycleTest, UnsubscribedManagerWritesItsBannersInOrder) {
  MakeManager(false);
  managers.clear();
  EXPECT_THAT(trace.Lines(), ElementsAre(kConstructorBanner, kDestructorBanner,
                                         kRemoveCallbackBanner, kRemoveExpandCallbackBanner));
}

// The references on the operation trace the ownership: 1 with the original alone, 2 with the copy,
// 1 once the copy is gone and 0 after the original.
TEST_F(LifecycleTest, CopyHoldsItsOwnReferenceAndNoSubscription) {
  QUVPLMCopyRLKNavManager& original = MakeManager(true);
  trace.Clear();

  auto copy = std::make_unique<QUVPLMCopyRLKNavManager>(original);
  EXPECT_THAT(trace.Lines(), IsEmpty()) << "a copy writes no banner";
  EXPECT_EQ(Operation().Extra(), 2u);
  // Count with the subscriber alone covers every publisher and event, so this also rules out a
  // subscription that SubscriptionsOf would not look for.
  EXPECT_EQ(host.GetDispatch().Count(copy.get()), 0);

  copy.reset();
  EXPECT_EQ(Operation().Extra(), 1u);
  EXPECT_THAT(SubscriptionsOf(&original), ElementsAre(1, 1, 1))
      << "the copy's deletion leaves the original subscribed";

  managers.clear();
  EXPECT_EQ(Operation().Extra(), 0u);
}

TEST_F(LifecycleTest, SelfAssignmentChangesNothingAndCallsNothing) {
  QUVPLMCopyRLKNavManager& manager = MakeManager(true);
  trace.Clear();
  // Enabled only after MakeManager, whose own subscribing would otherwise fill the journal that
  // must stay empty.
  Journal().Enable(sim::Journal::All);

  QUVPLMCopyRLKNavManager& same = manager;
  QUVPLMCopyRLKNavManager& result = (manager = same);

  Journal().Disable();
  EXPECT_EQ(&result, &manager);
  EXPECT_THAT(trace.Lines(), IsEmpty());
  EXPECT_THAT(Journal().Lines(), IsEmpty()) << "no host call at all";
  EXPECT_THAT(SubscriptionsOf(&manager), ElementsAre(1, 1, 1));
  EXPECT_EQ(Operation().Extra(), 1u);
}

TEST_F(LifecycleTest, AssignmentLeavesTheNavigatorSubscriptionsOfBoth) {
  // Assignment concerns only the modification publisher.
  QUVPLMCopyRLKNavManager& target = MakeManager(true);
  // Built on null and given no callback, the source holds no publisher. Assigning from it makes
  // the target drop its own: the modification count goes from 1 to 0 and the operation's extra
  // references from 1 to 0, while the two navigator counts stay at 1.
  QUVPLMCopyRLKNavManager source(nullptr);
  target = source;
  EXPECT_THAT(SubscriptionsOf(&target), ElementsAre(0, 1, 1));
  // The source gains nothing in exchange: assignment does not move the target's subscriptions over
  // to it.
  EXPECT_EQ(host.GetDispatch().Count(&source), 0);
  EXPECT_EQ(Operation().Extra(), 0u);
}

TEST_F(LifecycleTest, MarkerReturnsOne) {
  EXPECT_EQ(VARNHOLT_KOB2_INTERNAL_PLMCopyModelRLKNav(), 1);
}

}  // namespace
}  // namespace plmtest
