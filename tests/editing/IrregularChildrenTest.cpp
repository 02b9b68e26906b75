// Children listed irregularly: a null entry, an entry that is no
// occurrence, GetChildObjects and GetChildOccurrences disagreeing, and
// children built only when the walk lists them. The expand walks the
// objects' list, the removal the occurrences' list.
#include <functional>

#include "editing/RemoveFixture.h"
#include "support/CaseName.h"

namespace plmtest {
namespace {

using ::testing::ElementsAreArray;

// One row serves both suites, which read pairs differently: the expand compares it with the pairs
// the operation holds afterwards, the removal with the pairs passed to RemoveComponent, in call
// order. A pair is written "Reference/Instance", with "-" for a null instance side, so the root
// Bike is "Bike/-".
struct ChildrenCase {
  const char* name;
  // Runs inside the test body, after SetUp, so it bends a structure that is already loaded and has
  // a subscribed manager.
  std::function<void(sim::Host&)> setup;
  std::vector<std::string> pairs;
  const char* removed = "Bike";  // the path that a removal case removes
};
// gtest finds this by the argument's type, so it has to stay in the namespace of ChildrenCase.
// Messages then show the case's name.
void PrintTo(const ChildrenCase& c, std::ostream* out) { *out << c.name; }

// Bike ─┬ Wheel.1 ─ Rim.1
//       └ Frame.1
// with Bike's children built, an empty operation and a subscribed manager.
class ExpandIrregular : public ManagerTest, public ::testing::WithParamInterface<ChildrenCase> {
 protected:
  void SetUp() override {
    host.Load(sim::Structure()
                  .Reference("Bike", {{"Wheel.1", "Wheel"}, {"Frame.1", "Frame"}})
                  .Reference("Wheel", {{"Rim.1", "Rim"}})
                  .Reference("Rim")
                  .Reference("Frame")
                  .Root("Bike", "Main"));
    // Builds Bike's own children and no deeper. Rim.1 therefore stays out of the navigator, which
    // is why the regular expand expects Wheel and Frame but no Rim. Building everything here would
    // put Rim.1 into each walk and leave the lazy cases nothing to show.
    Navigator().Build(host.At("Bike"));
    MakeManager();
  }
};

void Irregular(sim::Host& h, const std::string& path, unsigned how) {
  h.At(path).ListChildren(how);
}

// The matcher compares order as well as content, so a walk that finds the right children in the
// wrong order fails.
TEST_P(ExpandIrregular, WalksTheChildObjectsAsListed) {
  GetParam().setup(host);
  host.Expand("Bike");
  EXPECT_THAT(Pairs(), ElementsAreArray(GetParam().pairs));
}

// Only two rows differ from the regular result. With the objects reversed, Frame.1 comes before
// Wheel.1. With lazy children, Rim.1 is built when Wheel.1 is asked for its children, and its pair
// lands between Wheel and Frame because a subtree is finished before the next sibling.
INSTANTIATE_TEST_SUITE_P(
    Children, ExpandIrregular,
    ::testing::Values(
        ChildrenCase{"Regular", [](sim::Host&) {}, {"Bike/-", "Wheel/Wheel.1", "Frame/Frame.1"}},
        ChildrenCase{"NullEntryIsPassedOver",
                     [](sim::Host& h) { Irregular(h, "Bike", sim::Occurrence::NullChild); },
                     {"Bike/-", "Wheel/Wheel.1", "Frame/Frame.1"}},
        ChildrenCase{"EntryThatIsNoOccurrenceIsPassedOver",
                     [](sim::Host& h) { Irregular(h, "Bike", sim::Occurrence::ForeignChild); },
                     {"Bike/-", "Wheel/Wheel.1", "Frame/Frame.1"}},
        ChildrenCase{"ObjectsInAnotherOrderAreWalkedInThatOrder",
                     [](sim::Host& h) { Irregular(h, "Bike", sim::Occurrence::ObjectsReversed); },
                     {"Bike/-", "Frame/Frame.1", "Wheel/Wheel.1"}},
        ChildrenCase{"AShortOccurrenceListDoesNotShortenTheWalk",
                     [](sim::Host& h) { Irregular(h, "Bike", sim::Occurrence::OccurrencesShort); },
                     {"Bike/-", "Wheel/Wheel.1", "Frame/Frame.1"}},
        ChildrenCase{"ChildrenBuiltWhileTheWalkListsThem",
                     [](sim::Host& h) { h.GetNavigator().SetLazyChildren(true); },
                     {"Bike/-", "Wheel/Wheel.1", "Rim/Rim.1", "Frame/Frame.1"}}),
    CaseName());

// The occurrences built in the walk are in the navigator and take the
// operation's values like the others.
TEST_F(ExpandIrregular, OccurrencesBuiltDuringTheWalkAreShownTheirValues) {
  // Has to come before the expand: SetUp left Rim.1 unbuilt, and the walk itself must be what
  // builds it.
  Navigator().SetLazyChildren(true);
  host.Expand("Bike");
  // Shows that the walk left Rim.1 in the navigator, and stops the test here if not, since the
  // redraw check below looks up the same path.
  ASSERT_NE(host.Find("Bike/Wheel.1/Rim.1"), nullptr);
  ASSERT_TRUE(Nav("Rim").Value("isViewToBeUpdated"));
  EXPECT_EQ(*Nav("Rim").Value("isViewToBeUpdated"), "1");
  // The count is exact, so a second redraw of the new occurrence would fail as well.
  EXPECT_EQ(host.At("Bike/Wheel.1/Rim.1").Redraws(), 1);
}

// Uses the larger structure of RemoveTest, fully built and with its pairs already in the
// operation, so the paths in these rows are not those of the expand's Bike.
class RemoveIrregular : public RemoveTest, public ::testing::WithParamInterface<ChildrenCase> {};

TEST_P(RemoveIrregular, GrowsAndWalksTheBranchByTheOccurrencesAsListed) {
  GetParam().setup(host);
  // Removals() reads the journal, so recording must be on before the removal is published.
  Journal().Enable();
  host.Remove({GetParam().removed});
  EXPECT_THAT(Removals(), ElementsAreArray(GetParam().pairs));
}

// Bolt.1's fathers up to Fork.1 have one child each.
INSTANTIATE_TEST_SUITE_P(
    Children, RemoveIrregular,
    ::testing::Values(
        ChildrenCase{"BoltRegular",
                     [](sim::Host&) {},
                     {"Fork/Fork.1", "Stem/Stem.1", "Bolt/Bolt.1"},
                     "Bike/Fork.1/Stem.1/Bolt.1"},
        ChildrenCase{
            "BoltWithANullEntryBesideItIsNoOnlyChild",
            [](sim::Host& h) { Irregular(h, "Bike/Fork.1/Stem.1", sim::Occurrence::NullChild); },
            {"Bolt/Bolt.1"},
            "Bike/Fork.1/Stem.1/Bolt.1"},
        ChildrenCase{"BoltLeftOutOfItsFathersListIsNoOnlyChild",
                     [](sim::Host& h) {
                       // Bolt.1 is the only child of Stem.1 and a short list lacks its last entry,
                       // so Stem.1 lists no child at all. The branch then does not grow to Stem.1
                       // and Fork.1 as it does in BoltRegular. Bolt.1 itself still goes, because
                       // the notification names it.
                       Irregular(h, "Bike/Fork.1/Stem.1", sim::Occurrence::OccurrencesShort);
                     },
                     {"Bolt/Bolt.1"},
                     "Bike/Fork.1/Stem.1/Bolt.1"},
        ChildrenCase{"ShortListLeavesTheLastSubtreeOut",
                     [](sim::Host& h) { Irregular(h, "Bike", sim::Occurrence::OccurrencesShort); },
                     {"Bike/-", "Frame/Frame.1", "Fork/Fork.1", "Stem/Stem.1", "Bolt/Bolt.1"}},
        ChildrenCase{"ObjectsInAnotherOrderLeaveTheRemovalsOrder",
                     [](sim::Host& h) { Irregular(h, "Bike", sim::Occurrence::ObjectsReversed); },
                     {"Bike/-", "Frame/Frame.1", "Fork/Fork.1", "Stem/Stem.1", "Bolt/Bolt.1",
                      "Wheel/Wheel.1", "Rim/Rim.1", "Tyre/Tyre.1"}},
        ChildrenCase{"NullEntryIsPassedOver",
                     [](sim::Host& h) { Irregular(h, "Bike", sim::Occurrence::NullChild); },
                     {"Bike/-", "Frame/Frame.1", "Fork/Fork.1", "Stem/Stem.1", "Bolt/Bolt.1",
                      "Wheel/Wheel.1", "Rim/Rim.1", "Tyre/Tyre.1"}}),
    CaseName());

}  // namespace
}  // namespace plmtest
