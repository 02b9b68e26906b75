// Which pairs a removed branch takes out of the operation, in which order,
// and the host calls of the walk over the branch.
#include <algorithm>
#include <regex>

#include "editing/RemoveFixture.h"
#include "support/CaseName.h"

namespace plmtest {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

struct GrowthCase {
  const char* name;
  std::vector<std::string> removed;  // the paths of the notification
  std::vector<std::string> pairs;    // the pairs passed to RemoveComponent, in order
};

// Names the case in gtest's messages instead of its bytes.
void PrintTo(const GrowthCase& c, std::ostream* out) { *out << c.name; }

class RemoveGrowthTest : public RemoveTest, public ::testing::WithParamInterface<GrowthCase> {};

TEST_P(RemoveGrowthTest, RemovesTheGrownBranchInPreOrder) {
  Journal().Enable();
  host.Remove(GetParam().removed);
  EXPECT_THAT(Removals(), ElementsAreArray(GetParam().pairs));
  EXPECT_THAT(Pairs(), ElementsAreArray(PairsWithout(GetParam().pairs)));
  EXPECT_EQ(Operation().Updates(), 1);
  EXPECT_EQ(Plm().CompassRefreshes(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Branches, RemoveGrowthTest,
    ::testing::Values(GrowthCase{"LeafWithSiblings", {"Bike/Frame.1"}, {"Frame/Frame.1"}},
                      GrowthCase{"OnlyChildrenUpToAFatherOfSeveral",
                                 {"Bike/Fork.1/Stem.1/Bolt.1"},
                                 {"Fork/Fork.1", "Stem/Stem.1", "Bolt/Bolt.1"}},
                      GrowthCase{"OnlyChildrenUpToARoot",
                                 {"Spare/Hub.1/Axle.1"},
                                 {"Spare/-", "Hub/Hub.1", "Axle/Axle.1"}},
                      GrowthCase{"OccurrenceWithChildren",
                                 {"Bike/Wheel.1"},
                                 {"Wheel/Wheel.1", "Rim/Rim.1", "Tyre/Tyre.1"}},
                      GrowthCase{"RootWithEverySubtreeBeforeTheNextSibling",
                                 {"Bike"},
                                 {"Bike/-", "Frame/Frame.1", "Fork/Fork.1", "Stem/Stem.1",
                                  "Bolt/Bolt.1", "Wheel/Wheel.1", "Rim/Rim.1", "Tyre/Tyre.1"}}),
    plmtest::CaseName());

TEST_F(RemoveTest, NullInstanceSidesAndReferencesThatAreNoComponent) {
  Journal().Enable();
  host.Remove({"Kit"});
  // Kit has no instance and Lamp.1 is no component: both give a null
  // instance side. Bag is no component: skipped, while Tool below it goes.
  EXPECT_THAT(Removals(), ElementsAre("Kit/-", "Tool/Tool.1", "Lamp/-"));
  EXPECT_THAT(Pairs(), ElementsAreArray(PairsWithout({"Kit/-", "Tool/Tool.1", "Lamp/-"})));
}

TEST_F(RemoveTest, OverlappingBranchesRemoveTheSharedPairsOnceForEachObject) {
  Journal().Enable();
  // Rim.1 has a sibling: its own branch is Rim.1 alone, inside Wheel.1's.
  host.Remove({"Bike/Wheel.1", "Bike/Wheel.1/Rim.1"});
  EXPECT_THAT(Journal().Containing("RemoveComponent"),
              ElementsAre("Operation.RemoveComponent(Wheel, Wheel.1) -> 0",
                          "Operation.RemoveComponent(Rim, Rim.1) -> 0",
                          "Operation.RemoveComponent(Tyre, Tyre.1) -> 0",
                          "Operation.RemoveComponent(Rim, Rim.1) -> 1"));
  EXPECT_EQ(Operation().Updates(), 1);
}

// The walk as the recursion that it replaces: the oracle of the host calls.
void CollectRecursively(QUVIImmOccurrenceNavigate* occurrence,
                        QUVListPtrQUVIImmOccurrenceNavigate& branch) {
  branch.Append(occurrence);
  occurrence->AddRef();
  QUVListPtrQUVIImmOccurrenceNavigate children(0);
  occurrence->GetChildOccurrences(children, 0);
  for (int i = 1; i <= children.Size(); ++i)
    if (QUVIImmOccurrenceNavigate* child = children[i]) CollectRecursively(child, branch);
  for (int i = 1; i <= children.Size(); ++i)
    if (QUVIImmOccurrenceNavigate* child = children[i]) child->Release();
  children.RemoveAll(1);
}

// The lines without the counts of AddRef and Release, which depend on what
// else holds the objects at that moment.
std::vector<std::string> Uncounted(const std::vector<std::string>& lines) {
  static const std::regex count(R"(\.(AddRef|Release)\(\) -> \d+$)");
  std::vector<std::string> uncounted;
  uncounted.reserve(lines.size());
  for (const std::string& line : lines)
    uncounted.push_back(std::regex_replace(line, count, ".$1()"));
  return uncounted;
}

TEST_F(RemoveTest, TheWalkMakesTheHostCallsOfARecursionInItsOrder) {
  std::vector<std::string> expected;
  {
    QUVIImmOccurrenceNavigate_var bike(&host.At("Bike"));
    QUVListPtrQUVIImmOccurrenceNavigate branch(0);
    Journal().Enable(sim::Journal::All);
    CollectRecursively(bike, branch);
    Journal().Disable();
    expected = Uncounted(Journal().Lines());
    for (int i = 1; i <= branch.Size(); ++i) branch[i]->Release();
    Journal().Clear();
  }
  ASSERT_EQ(std::count_if(expected.begin(), expected.end(),
                          [](const std::string& line) {
                            return line.find("GetChildOccurrences") != std::string::npos;
                          }),
            8)
      << "the oracle walks the eight occurrences under Bike";

  Journal().Enable(sim::Journal::All);
  host.Remove({"Bike"});
  Journal().Disable();
  const std::vector<std::string> seen = Uncounted(Journal().Lines());
  EXPECT_NE(std::search(seen.begin(), seen.end(), expected.begin(), expected.end()), seen.end())
      << "the walk's calls, in order, as one stretch of the handler's calls";
}

}  // namespace
}  // namespace plmtest
