// How often a removal lists a father's children: once in a notification for
// each father that its climbs pass, however many removed occurrences share
// it, and anew in every notification.
#include <algorithm>
#include <cstddef>
#include <set>

#include "editing/RemoveFixture.h"
#include "support/CaseName.h"

namespace plmtest {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::UnorderedElementsAreArray;

// The calls on occurrences and the removals, without the calls that each
// notification makes once (its objects, the session, the update, the
// compass).
std::vector<std::string> BranchCalls(const std::vector<std::string>& lines) {
  std::vector<std::string> calls;
  for (const std::string& line : lines)
    if (line.rfind("Occ(", 0) == 0 || line.rfind("Operation.RemoveComponent(", 0) == 0)
      calls.push_back(line);
  return calls;
}

// The calls less every listing of a father that a climb has listed before.
// A climb lists the father that the GetFather just before it gave.
std::vector<std::string> WithoutRepeatedClimbListings(const std::vector<std::string>& calls) {
  const std::string gave = ".GetFather() -> ";
  std::set<std::string> listed;
  std::vector<std::string> kept;
  std::string father;  // what the call before gave, when it was a GetFather
  for (const std::string& call : calls) {
    const bool climbListing =
        !father.empty() && call.rfind(father + ".GetChildOccurrences(", 0) == 0;
    if (!climbListing || listed.insert(father).second) kept.push_back(call);
    const std::size_t at = call.find(gave);
    father = at == std::string::npos ? std::string() : call.substr(at + gave.size());
  }
  return kept;
}

std::ptrdiff_t Listings(const std::vector<std::string>& calls, const std::string& occurrence) {
  const std::string listing = "Occ(" + occurrence + ").GetChildOccurrences(";
  return std::count_if(calls.begin(), calls.end(),
                       [&](const std::string& call) { return call.rfind(listing, 0) == 0; });
}

struct ListingCase {
  const char* name;
  std::vector<std::string> removed;  // the paths of the notification
  const char* father;                // a father that more than one climb passes
  std::ptrdiff_t listedSeparately;   // its listings in one notification per path
};
void PrintTo(const ListingCase& c, std::ostream* out) { *out << c.name; }

class RemoveListingTest : public RemoveTest, public ::testing::WithParamInterface<ListingCase> {};

TEST_P(RemoveListingTest, ListsEachFatherOnceAndMakesTheCallsOfSeparateNotifications) {
  Journal().Enable();
  for (const std::string& path : GetParam().removed) host.Remove({path});
  const std::vector<std::string> separate = BranchCalls(Journal().Lines());
  const std::vector<std::string> leftBySeparate = Pairs();
  Journal().Disable();
  Journal().Clear();
  for (sim::Occurrence* root : Navigator().Roots()) HoldPairs(*root);
  ASSERT_THAT(Pairs(), UnorderedElementsAreArray(initialPairs));

  Journal().Enable();
  host.Remove(GetParam().removed);
  const std::vector<std::string> together = BranchCalls(Journal().Lines());

  EXPECT_EQ(Listings(separate, GetParam().father), GetParam().listedSeparately);
  EXPECT_EQ(Listings(together, GetParam().father), 1);
  // The same climbs to the same branch tops, the same walks and the same
  // RemoveComponent calls, in the same order: only the listings saved differ.
  EXPECT_THAT(together, ElementsAreArray(WithoutRepeatedClimbListings(separate)));
  EXPECT_THAT(Pairs(), UnorderedElementsAreArray(leftBySeparate));
  EXPECT_EQ(Operation().Updates(), static_cast<int>(GetParam().removed.size()) + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Notifications, RemoveListingTest,
    ::testing::Values(
        ListingCase{
            "ThreeSiblingsOfOneFather", {"Bike/Frame.1", "Bike/Fork.1", "Bike/Wheel.1"}, "Bike", 3},
        // Stem.1's climb passes Fork.1, which Bolt.1's climb listed with its
        // one child, then stops at Bike as Bolt.1's did.
        ListingCase{"ABranchInsideAnotherClimbsThroughFathersListedBefore",
                    {"Bike/Fork.1/Stem.1/Bolt.1", "Bike/Fork.1/Stem.1"},
                    "Bike",
                    2},
        ListingCase{
            "OneOccurrenceTwice", {"Bike/Wheel.1/Rim.1", "Bike/Wheel.1/Rim.1"}, "Bike/Wheel.1", 2}),
    CaseName());

TEST_F(RemoveTest, AFatherListedInOneNotificationIsListedAgainInTheNext) {
  Journal().Enable();
  host.Remove({"Bike/Fork.1/Stem.1/Bolt.1"});
  ASSERT_THAT(Removals(), ElementsAre("Fork/Fork.1", "Stem/Stem.1", "Bolt/Bolt.1"));

  // Stem.1 now lists no child: Bolt.1 is no only child any more.
  host.At("Bike/Fork.1/Stem.1").ListChildren(sim::Occurrence::OccurrencesShort);
  Journal().Clear();
  host.Remove({"Bike/Fork.1/Stem.1/Bolt.1"});
  EXPECT_THAT(Journal().Containing("Occ(Bike/Fork.1/Stem.1).GetChildOccurrences("),
              ElementsAre("Occ(Bike/Fork.1/Stem.1).GetChildOccurrences(0) -> 0"));
  EXPECT_THAT(Removals(), ElementsAre("Bolt/Bolt.1"));
}

}  // namespace
}  // namespace plmtest
