// Notifications inside notifications: an operation that publishes its
// modification events from inside SetAttributeValue or Update while an
// expand is under way, and a second operation made current between two
// expands.
#include <algorithm>

#include "support/ManagerTest.h"

namespace plmtest {
namespace {

using ::testing::ElementsAre;

// Bike ─ Wheel.1 ─ Rim.1, built, in the tree Main; a subscribed manager.
class ReentrantTest : public ManagerTest {
 protected:
  void SetUp() override {
    host.Load(sim::Structure()
                  .Reference("Bike", {{"Wheel.1", "Wheel"}})
                  .Reference("Wheel", {{"Rim.1", "Rim"}})
                  .Reference("Rim")
                  .Root("Bike", "Main"));
    Navigator().BuildAll(host.At("Bike"));
    MakeManager();
  }
  // The index of the first journal line that begins with the text.
  std::size_t Find(const std::string& text, std::size_t from = 0) {
    const auto& lines = Journal().Lines();
    for (std::size_t i = from; i < lines.size(); ++i)
      if (lines[i].rfind(text, 0) == 0) return i;
    ADD_FAILURE() << "no journal line " << text;
    return lines.size();
  }
};

TEST_F(ReentrantTest, AnEventFromInsideSetAttributeValueIsHandledWithinTheWalk) {
  Operation().PublishInside(sim::Operation::InsideSetAttributeValue);
  Journal().Enable(sim::Journal::Calls | sim::Journal::Perf);

  host.Expand("Bike");

  EXPECT_THAT(Pairs(), ElementsAre("Bike/-", "Wheel/Wheel.1", "Rim/Rim.1"));
  // Two marks on each side of each new pair: Bike has no instance side.
  EXPECT_EQ(Operation().NestedPublications(), 10);
  EXPECT_EQ(Plm().CompassRefreshes(), 11) << "each nested event, then the expand";
  // The nested handler runs to its end inside the write that published,
  // before the walk goes on to the next write and the next pair.
  const std::size_t write = Find("Operation.SetAttributeValue(Wheel, isViewToBeUpdated, 1)");
  const std::size_t begin = Find("QUVSysPCS.BeginEvent", write);
  const std::size_t end = Find("QUVSysPCS.EndEvent", begin);
  EXPECT_EQ(begin, write + 1);
  EXPECT_LT(Find("Nav(Wheel).SetStringValue(isViewToBeUpdated, 1)", begin), end);
  EXPECT_LT(end, Find("Operation.SetAttributeValue(Wheel, duplicationStatus", write));
  EXPECT_LT(Find("Operation.AddComponent(Rim, Rim.1)"), Find("Operation.Update()"));
  // The walk's own outcome is untouched by its nested handlers.
  for (const char* reference : {"Bike", "Wheel", "Rim"}) {
    ASSERT_TRUE(Nav(reference).Value("duplicationStatus")) << reference;
    EXPECT_EQ(*Nav(reference).Value("duplicationStatus"), "0") << reference;
  }
}

TEST_F(ReentrantTest, AnEventFromInsideUpdateReportsTheWalksValuesBeforeTheyArePushed) {
  Operation().PublishInside(sim::Operation::InsideUpdate);
  Journal().Enable(sim::Journal::Calls | sim::Journal::Trace);

  host.Expand("Bike");

  EXPECT_EQ(Operation().NestedPublications(), 1);
  const std::size_t update = Find("Operation.Update()");
  EXPECT_LT(Find("Trace(PLMCopy): ---- nb Modified obj=5", update),
            Find("Operation.GetComponents(1)", update));
  EXPECT_LT(Find("PLMCopyCompassServices.RefreshEastCompass()", update),
            Find("Operation.GetComponents(1)", update));
  EXPECT_EQ(Plm().CompassRefreshes(), 2);
  EXPECT_EQ(*Nav("Rim").Value("isViewToBeUpdated"), "1");
}

TEST_F(ReentrantTest, ASecondOperationCurrentBetweenTwoExpandsTakesTheSecond) {
  Operation().Set(Component("Bike"), "duplicationStatus", 4);
  host.Collapse("Bike");  // a notification the manager passes over
  host.Expand("Bike");
  sim::Operation& first = Plm().FirstOperation();
  const std::vector<std::string> firstPairs = Pairs();
  ASSERT_THAT(firstPairs, ElementsAre("Bike/-", "Wheel/Wheel.1", "Rim/Rim.1"));

  Plm().MakeCurrent(Plm().SecondOperation());
  host.Expand("Bike/Wheel.1");

  EXPECT_THAT(Pairs(), ElementsAre("Wheel/Wheel.1", "Rim/Rim.1"));
  EXPECT_EQ(Plm().SecondOperation().Updates(), 1);
  EXPECT_EQ(first.Updates(), 1);
  EXPECT_EQ(first.PairCount(), firstPairs.size());
  // The second operation starts its walk unread (0) and pushes only its
  // own components: Bike keeps what the first pushed.
  EXPECT_EQ(*Nav("Wheel").Value("duplicationStatus"), "0");
  EXPECT_EQ(*Nav("Bike").Value("duplicationStatus"), "4");
}

}  // namespace
}  // namespace plmtest
