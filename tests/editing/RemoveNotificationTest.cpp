// What a remove-branch notification asks for: its mode and objects, the
// session and operation it needs, and the banner that every one writes.
#include <functional>

#include "QUVImmNavRemoveBranchNotif.h"
#include "editing/RemoveFixture.h"
#include "manager/Banners.h"
#include "support/CaseName.h"

namespace plmtest {
namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

struct ModeCase {
  const char* name;
  // Occurrence paths; "null" for a null entry, "component X" for the
  // component X, which is no occurrence.
  std::vector<std::string> objects;
  short mode;
  std::vector<std::string> pairs;  // the pairs passed to RemoveComponent
  int updates;                     // of the operation, and east compass refreshes
};

// Names the case in gtest's messages instead of its bytes.
void PrintTo(const ModeCase& c, std::ostream* out) { *out << c.name; }

class RemoveModeTest : public RemoveTest, public ::testing::WithParamInterface<ModeCase> {
 protected:
  QUVBaseUnknown* Object(const std::string& entry) {
    const std::string component = "component ";
    if (entry == "null") return nullptr;
    if (entry.rfind(component, 0) == 0) return &Component(entry.substr(component.size()));
    return &host.At(entry);
  }
};

TEST_P(RemoveModeTest, RemovesForEveryModeButZeroAndSkipsWhatIsNoOccurrence) {
  std::vector<QUVBaseUnknown*> objects;
  for (const std::string& entry : GetParam().objects) objects.push_back(Object(entry));
  Journal().Enable();
  Navigator().PublishRemove(objects, GetParam().mode);
  EXPECT_THAT(Removals(), ElementsAreArray(GetParam().pairs));
  EXPECT_THAT(Pairs(), ElementsAreArray(PairsWithout(GetParam().pairs)));
  EXPECT_EQ(Operation().Updates(), GetParam().updates);
  EXPECT_EQ(Plm().CompassRefreshes(), GetParam().updates);
  EXPECT_THAT(trace.Lines(), ElementsAreArray({kRemoveHandlerBanner}));
}

INSTANTIATE_TEST_SUITE_P(
    Notifications, RemoveModeTest,
    ::testing::Values(ModeCase{"ModeZeroAsksForNothing", {"Bike/Frame.1"}, 0, {}, 0},
                      ModeCase{"EmptyListStillUpdates", {}, 1, {}, 1},
                      ModeCase{"NoOccurrenceStillUpdates", {"null", "component Rim"}, 2, {}, 1},
                      ModeCase{"NegativeModeRemoves", {"Bike/Frame.1"}, -1, {"Frame/Frame.1"}, 1},
                      ModeCase{"SkippedEntriesLeaveTheRest",
                               {"null", "Bike/Frame.1", "component Rim", "Spare/Hub.1/Axle.1"},
                               1,
                               {"Frame/Frame.1", "Spare/-", "Hub/Hub.1", "Axle/Axle.1"},
                               1}),
    plmtest::CaseName());

struct MissingCase {
  const char* name;
  std::function<void(sim::Plm&)> fault;
};

// Names the case in gtest's messages instead of its bytes.
void PrintTo(const MissingCase& c, std::ostream* out) { *out << c.name; }

class RemoveWithoutOperationTest : public RemoveTest,
                                   public ::testing::WithParamInterface<MissingCase> {};

TEST_P(RemoveWithoutOperationTest, ChangesNothing) {
  GetParam().fault(Plm());
  Journal().Enable();
  host.Remove({"Bike"});
  EXPECT_THAT(Removals(), IsEmpty());
  EXPECT_THAT(Pairs(), ElementsAreArray(initialPairs));
  EXPECT_EQ(Operation().Updates(), 0);
  EXPECT_EQ(Plm().CompassRefreshes(), 0);
  EXPECT_THAT(trace.Lines(), ElementsAreArray({kRemoveHandlerBanner}));
}

INSTANTIATE_TEST_SUITE_P(
    Notifications, RemoveWithoutOperationTest,
    ::testing::Values(
        MissingCase{"NoSession", [](sim::Plm& plm) { plm.SetSessionAvailable(false); }},
        MissingCase{"NoCurrentOperation", [](sim::Plm& plm) { plm.SetOperationCurrent(false); }}),
    plmtest::CaseName());

TEST_F(RemoveTest, EveryNotificationWritesTheBannerANullOrForeignOneNothingElse) {
  sim::EventManager& publisher = Navigator().Publisher();
  // A tree notification delivered as a remove-branch one is of the wrong kind.
  sim::TreeNotification& foreign = host.Make<sim::TreeNotification>();
  host.GetDispatch().Publish(&publisher, QUVImmNavRemoveBranchNotif::ClassName(), nullptr);
  host.GetDispatch().Publish(&publisher, QUVImmNavRemoveBranchNotif::ClassName(), &foreign);
  EXPECT_THAT(Pairs(), ElementsAreArray(initialPairs));
  EXPECT_EQ(Operation().Updates(), 0);
  host.Remove({"Bike/Frame.1"});
  EXPECT_THAT(trace.Lines(),
              ElementsAreArray({kRemoveHandlerBanner, kRemoveHandlerBanner, kRemoveHandlerBanner}));
  EXPECT_EQ(Operation().Updates(), 1);
  EXPECT_EQ(Plm().CompassRefreshes(), 1);
}

}  // namespace
}  // namespace plmtest
