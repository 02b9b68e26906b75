// The walk of an expand: each pair offered depth first and in pre-order,
// marked when newly accepted, its read-back status handed to its children.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "QUVIPLMComponent.h"
#include "editing/ExpandTest.h"
#include "support/CaseName.h"

namespace plmtest {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

using StructureWalkTest = ExpandTest;

// Drives one host expand at a time over small product structures and checks what the library did
// to the operation. Each test starts the host with a structure, has the navigator build its
// occurrences, seeds a status on the top component, and only then expands. Results are read from
// the journal's lines, from the operation's pairs and from the values left on the components. The
// journal is switched on just before the expand, so the expected lists hold the walk's calls and
// not the preparation's. The parameterised cases vary the middle level of a three-level chain, and
// the last test checks depth.
TEST_F(StructureWalkTest, AnAcceptedPairIsMarkedOnBothSidesThenReadBackFromItsInstance) {
  Start(sim::Structure()
            .Reference("Bike", {{"Wheel.1", "Wheel"}})
            .Reference("Wheel")
            .Root("Bike", "Main"));
  Navigator().Build(host.At("Bike"));
  // The 4 stored here is the only status in the structure: Bike's pair is marked with it and reads
  // it back, and Wheel's pair receives it from there. A 4 on Wheel.1 therefore proves the
  // handover.
  Operation().Set(Component("Bike"), "duplicationStatus", 4);
  Journal().Enable();
  host.Expand("Bike");

  // Bike has no instance, so it is marked and read on the reference alone. Wheel's pair is marked
  // on both sides, reference first, but read back once, from Wheel.1.
  EXPECT_THAT(With(WalkLines(), {"AddComponent", "AttributeValue"}),
              ElementsAre("Operation.AddComponent(Bike, null) -> 0",
                          "Operation.SetAttributeValue(Bike, isViewToBeUpdated, 1)",
                          "Operation.SetAttributeValue(Bike, duplicationStatus, 4)",
                          "Operation.GetAttributeValue(Bike, duplicationStatus) -> 4",
                          "Operation.AddComponent(Wheel, Wheel.1) -> 0",
                          "Operation.SetAttributeValue(Wheel, isViewToBeUpdated, 1)",
                          "Operation.SetAttributeValue(Wheel, duplicationStatus, 4)",
                          "Operation.SetAttributeValue(Wheel.1, isViewToBeUpdated, 1)",
                          "Operation.SetAttributeValue(Wheel.1, duplicationStatus, 4)",
                          "Operation.GetAttributeValue(Wheel.1, duplicationStatus) -> 4"));
  EXPECT_THAT(Pairs(), ElementsAre("Bike/-", "Wheel/Wheel.1"));
}

// Each level keeps its occurrence and its children until its whole subtree
// is walked, and gives back a node's reference and components before its
// children are visited: the lifetimes of a recursive walk.
TEST_F(StructureWalkTest, VisitsInPreOrderAndHoldsEachLevelAsARecursiveWalkWould) {
  // Rim sits below the first child and Frame beside it, so the order tells the walks apart: depth
  // first offers Rim before Frame, breadth first would offer Frame before Rim.
  Start(sim::Structure()
            .Reference("Bike", {{"Wheel.1", "Wheel"}, {"Frame.1", "Frame"}})
            .Reference("Wheel", {{"Rim.1", "Rim"}})
            .Reference("Rim")
            .Reference("Frame")
            .Root("Bike", "Main"));
  Navigator().BuildAll(host.At("Bike"));
  // The expected list below includes interface queries and releases, so this test asks for the
  // journal's All setting instead of its default.
  Journal().Enable(sim::Journal::All);
  host.Expand("Bike");

  // Each component cast is a tear-off, freed at its release: its line shows
  // when the walk lets go of it.
  EXPECT_THAT(
      With(WalkLines(), {"QueryInterface(QUVIImmOccurrenceNavigate)", "GetChildObjects",
                         "AddComponent", "Release()"}),
      ElementsAreArray({
          "Occ(Bike).QueryInterface(QUVIImmOccurrenceNavigate) -> S_OK",
          "Operation.AddComponent(Bike, null) -> 0", "QUVIPLMComponent(Bike).Release() -> 0",
          "Bike.Release() -> 1",
          // The host's list of children has room for a few: no copy of the
          // first child when the second comes, so one release each.
          "Occ(Bike/Wheel.1).Release() -> 2", "Occ(Bike/Frame.1).Release() -> 2",
          "Occ(Bike).GetChildObjects(0) -> 2",
          "Occ(Bike/Wheel.1).QueryInterface(QUVIImmOccurrenceNavigate) -> S_OK",
          "Wheel.1.Release() -> 1", "Operation.AddComponent(Wheel, Wheel.1) -> 0",
          "QUVIPLMComponent(Wheel).Release() -> 0", "QUVIPLMComponent(Wheel.1).Release() -> 0",
          "Wheel.Release() -> 1", "Occ(Bike/Wheel.1/Rim.1).Release() -> 2",
          "Occ(Bike/Wheel.1).GetChildObjects(0) -> 1",
          "Occ(Bike/Wheel.1/Rim.1).QueryInterface(QUVIImmOccurrenceNavigate) -> S_OK",
          "Rim.1.Release() -> 1", "Operation.AddComponent(Rim, Rim.1) -> 0",
          "QUVIPLMComponent(Rim).Release() -> 0", "QUVIPLMComponent(Rim.1).Release() -> 0",
          "Rim.Release() -> 1", "Occ(Bike/Wheel.1/Rim.1).GetChildObjects(0) -> 0",
          "Occ(Bike/Wheel.1/Rim.1).Release() -> 2", "Occ(Bike/Wheel.1/Rim.1).Release() -> 1",
          "Occ(Bike/Wheel.1).Release() -> 2",
          "Occ(Bike/Frame.1).QueryInterface(QUVIImmOccurrenceNavigate) -> S_OK",
          "Frame.1.Release() -> 1", "Operation.AddComponent(Frame, Frame.1) -> 0",
          "QUVIPLMComponent(Frame).Release() -> 0", "QUVIPLMComponent(Frame.1).Release() -> 0",
          "Frame.Release() -> 1", "Occ(Bike/Frame.1).GetChildObjects(0) -> 0",
          "Occ(Bike/Frame.1).Release() -> 2", "Occ(Bike/Wheel.1).Release() -> 1",
          "Occ(Bike/Frame.1).Release() -> 1", "Occ(Bike).Release() -> 3",
          "QUVIPLMComponent(Bike).Release() -> 0",  // the expanded node's component, after the walk
      }));
  // Started from an unread status: 0 on the expanded node's pair, and what
  // it stored on every pair below.
  for (const char* id : {"Bike", "Wheel.1", "Rim", "Rim.1", "Frame.1"})
    EXPECT_EQ(ValueOf(id, "duplicationStatus"), "0") << id;
}

// What the middle level of Bike/Wheel.1/Rim.1 is offered, and what it hands
// to Rim.1, which the operation accepts; the walk starts with status 3.
struct MiddleLevelCase {
  const char* name;
  // Runs after the occurrences are built and Bike has its 3, but before the expand, so it can
  // change what the walk meets at Wheel.
  std::function<void(sim::Host&)> setup;
  const char* offered;  // the middle level's AddComponent line, or "" when not offered
  bool marked;          // whether Wheel received "isViewToBeUpdated"
  // The status expected on Rim.1 after the expand, as text: "3" came down from Bike, "7" or "6"
  // was read at the middle level, and "1" is the fallback.
  const char* inherited;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace.
// Without it a failing case would be shown as the raw bytes of the struct.
void PrintTo(const MiddleLevelCase& c, std::ostream* out) { *out << c.name; }

// The result of the lookup is dereferenced unchecked, so the id must name a component of the
// started structure.
sim::Component& Find(sim::Host& host, const std::string& id) { return *host.GetPlm().Find(id); }
void SetStatus(sim::Host& host, const std::string& id, short value) {
  host.GetPlm().GetOperation().Set(Find(host, id), "duplicationStatus", value);
}

// ExpandTest already brings in testing::Test, so only the parameter interface is added;
// TestWithParam would bring a second Test base.
class MiddleLevelTest : public ExpandTest, public ::testing::WithParamInterface<MiddleLevelCase> {};

// An accepted pair is marked with the incoming 3 and reads that back. A pair that was not accepted
// keeps its own value, which is passed on if it can be read; otherwise the children get 1.
TEST_P(MiddleLevelTest, HandsItsReadBackStatusOrOneToItsChildren) {
  const MiddleLevelCase& c = GetParam();
  Start(sim::Structure()
            .Reference("Bike", {{"Wheel.1", "Wheel"}})
            .Reference("Wheel", {{"Rim.1", "Rim"}})
            .Reference("Rim")
            .Root("Bike", "Main"));
  Navigator().BuildAll(host.At("Bike"));
  // 3 differs from the fallback 1 and from the 6 and 7 used by the cases, so the value that
  // reaches Rim.1 shows where it came from.
  SetStatus(host, "Bike", 3);
  c.setup(host);
  Journal().Enable();
  host.Expand("Bike");

  const std::vector<std::string> offers = With(WalkLines(), {"AddComponent(Wheel"});
  // An empty text selects the other expectation: no AddComponent line for Wheel at all, which is
  // different from an offer that was refused.
  if (*c.offered)
    EXPECT_THAT(offers, ElementsAre(c.offered));
  else
    EXPECT_THAT(offers, ::testing::IsEmpty());
  EXPECT_EQ(ValueOf("Wheel", "isViewToBeUpdated"), c.marked ? "1" : "none");
  EXPECT_EQ(ValueOf("Rim.1", "duplicationStatus"), c.inherited);
  // Holds in every case: a middle level that is refused or skipped does not cut off the subtree
  // below it.
  EXPECT_EQ(ValueOf("Rim.1", "isViewToBeUpdated"), "1") << "the level below is still walked";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MiddleLevelTest,
    ::testing::Values(
        MiddleLevelCase{"Accepted", [](sim::Host&) {},
                        "Operation.AddComponent(Wheel, Wheel.1) -> 0", true, "3"},
        MiddleLevelCase{"RefusedPassesItsOwnStatus",
                        [](sim::Host& h) {
                          h.GetPlm().GetOperation().Faults().Refuse(Find(h, "Wheel"));
                          SetStatus(h, "Wheel.1", 7);
                        },
                        "Operation.AddComponent(Wheel, Wheel.1) -> -2147467259", false, "7"},
        MiddleLevelCase{
            "RefusedWithoutStatusPassesOne",
            [](sim::Host& h) { h.GetPlm().GetOperation().Faults().Refuse(Find(h, "Wheel")); },
            "Operation.AddComponent(Wheel, Wheel.1) -> -2147467259", false, "1"},
        MiddleLevelCase{"NoReferencePassesOne",
                        [](sim::Host& h) {
                          h.At("Bike/Wheel.1").GiveNull(sim::NullCall::GetReference);
                          SetStatus(h, "Wheel.1", 7);
                        },
                        "", false, "1"},
        MiddleLevelCase{"ReferenceWithoutComponentPassesItsInstanceStatus",
                        [](sim::Host& h) {
                          Find(h, "Wheel").Withhold(IID_QUVIPLMComponent);
                          SetStatus(h, "Wheel.1", 7);
                        },
                        "", false, "7"},
        MiddleLevelCase{"RejectedFolderIsNotOfferedAndPassesItsOwnStatus",
                        [](sim::Host& h) {
                          Find(h, "Wheel").SetFolder(true, false);
                          Find(h, "Wheel").SetAlias("Results");
                          SetStatus(h, "Wheel.1", 7);
                        },
                        "", false, "7"},
        MiddleLevelCase{
            "NoInstanceIsOfferedWithANullInstanceSide",
            [](sim::Host& h) { h.At("Bike/Wheel.1").GiveNull(sim::NullCall::GetInstance); },
            "Operation.AddComponent(Wheel, null) -> 0", true, "3"},
        MiddleLevelCase{"InstanceWithoutComponentReadsFromTheReference",
                        [](sim::Host& h) {
                          Find(h, "Wheel.1").Withhold(IID_QUVIPLMComponent);
                          h.GetPlm().GetOperation().Faults().Refuse(Find(h, "Wheel"));
                          SetStatus(h, "Wheel", 6);
                          SetStatus(h, "Wheel.1", 7);
                        },
                        "Operation.AddComponent(Wheel, null) -> -2147467259", false, "6"}),
    plmtest::CaseName());

// One pair of a reference refused, the other taken: only the refused one
// goes unmarked, and its children inherit its own read status.
TEST_F(StructureWalkTest, OneRefusedPairLeavesTheReferencesOtherPairMarked) {
  Start(sim::Structure()
            .Reference("Bike", {{"Wheel.1", "Wheel"}, {"Wheel.2", "Wheel"}})
            .Reference("Wheel", {{"Rim.1", "Rim"}})
            .Reference("Rim")
            .Root("Bike", "Main"));
  Navigator().BuildAll(host.At("Bike"));
  SetStatus(host, "Bike", 3);
  Operation().Faults().RefusePair(Component("Wheel"), &Component("Wheel.2"));
  Journal().Enable();
  host.Expand("Bike");

  // The walk goes on below the refused pair: Wheel.2 takes the level that
  // Wheel.1 left, and its Rim.1 is offered again (already held: 1).
  EXPECT_THAT(With(WalkLines(), {"AddComponent(Wheel", "AddComponent(Rim"}),
              ElementsAre("Operation.AddComponent(Wheel, Wheel.1) -> 0",
                          "Operation.AddComponent(Rim, Rim.1) -> 0",
                          "Operation.AddComponent(Wheel, Wheel.2) -> -2147467259",
                          "Operation.AddComponent(Rim, Rim.1) -> 1"));
  EXPECT_THAT(Pairs(), ElementsAre("Bike/-", "Wheel/Wheel.1", "Rim/Rim.1"));
  EXPECT_EQ(ValueOf("Wheel.1", "duplicationStatus"), "3");
  EXPECT_EQ(ValueOf("Wheel.2", "isViewToBeUpdated"), "none");
  EXPECT_EQ(ValueOf("Wheel", "isViewToBeUpdated"), "1");
}

// A chain 100,000 levels deep, which a recursive walk would not survive.
TEST_F(StructureWalkTest, WalksAStructureOneHundredThousandLevelsDeep) {
  constexpr int kDepth = 100000;
  sim::Structure structure;
  for (int level = 0; level < kDepth; ++level) {
    const std::string id = "D" + std::to_string(level);
    // The last level gets no child, since its successor would never be defined. D0 holds D1.1 of
    // D1, and the chain ends at D99999.
    if (level + 1 < kDepth) {
      const std::string child = "D" + std::to_string(level + 1);
      structure.Reference(id, {{child + ".1", child}});
    } else {
      structure.Reference(id);
    }
  }
  structure.Root("D0", "Main");
  Start(structure);
  Navigator().BuildAll(host.At("D0"));
  SetStatus(host, "D0", 5);
  host.Expand("D0");

  // One pair for each level: D0 without an instance, and 99,999 more with one.
  EXPECT_EQ(Operation().PairCount(), static_cast<std::size_t>(kDepth));
  const std::string last = "D" + std::to_string(kDepth - 1);
  // The 5 seeded on D0 has been handed down 99,999 times, each time through a read-back, to arrive
  // here.
  EXPECT_EQ(ValueOf(last, "duplicationStatus"), "5");
  EXPECT_EQ(ValueOf(last + ".1", "isViewToBeUpdated"), "1");
  // Checks the value on the navigator's side as well as the operation's. The assertion must come
  // before the dereference, as an empty optional has no value to read.
  const std::optional<std::string> pushed = Nav(last).Value("duplicationStatus");
  ASSERT_TRUE(pushed);
  EXPECT_EQ(*pushed, "5");
}

}  // namespace
}  // namespace plmtest
