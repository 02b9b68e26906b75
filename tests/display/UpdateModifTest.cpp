// The modification event handler, driven by the operation's publisher.
#include "QUVIRLKNavObjAttrWrite.h"
#include "support/ManagerTest.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

// Publishes modification events through the simulated operation and checks what the subscribed
// manager makes of them. An event carries components with parallel lists of attribute names and
// values; the manager looks a component up in the copy root trees, writes the values into the
// navigator object it finds, redraws the occurrences and refreshes the compass at the end. The
// fixture loads the structure and makes the manager before a test publishes, and the tests read
// the effects back from the trace, the journal and the host's counters.
constexpr const char* kFound = "---------- modified Obj found in RLKNavTOS -> update view ------";

// Bike, with Wheel.1 and Frame.1, is rooted in the tree Main; Spare in the
// tree Second; Loose nowhere. A subscribed manager; its banners are cleared.
class UpdateModif : public plmtest::ManagerTest {
 protected:
  void SetUp() override {
    host.Load(sim::Structure()
                  .Reference("Bike", {{"Wheel.1", "Wheel"}, {"Frame.1", "Frame"}})
                  .Reference("Wheel")
                  .Reference("Frame")
                  .Reference("Spare")
                  .Reference("Loose")
                  .Root("Bike", "Main")
                  .Root("Spare", "Second"));
    Navigator().Build(host.At("Bike"));
    MakeManager();
    trace.Clear();
  }
  sim::StructureTree& Tree(const std::string& name) { return *Navigator().FindTree(name); }
  void ExpectOneEndedPerfEvent() {
    // An ASSERT, because the next line indexes the list. When it fails it leaves only this helper,
    // and the calling test goes on.
    ASSERT_EQ(host.GetPerf().Events().size(), 1u);
    const sim::PerfEvent& event = host.GetPerf().Events()[0];
    EXPECT_EQ(event.kind, 2);
    EXPECT_EQ(event.domain, "PLMCopy");
    EXPECT_EQ(event.name, "UpdateModif");
    EXPECT_TRUE(event.ended);
  }
};

TEST_F(UpdateModif, WritesEachValueAndRedrawsEachObjectThenTheCompass) {
  sim::TreeView& copyView = *Frame().CopyWindow().View();
  // Frame.1 starts expanded and Wheel.1 collapsed, so the checks at the end can show that a redraw
  // keeps either state.
  copyView.SetExpanded(&host.At("Bike/Frame.1"), true);
  Journal().Enable();

  Plm().PublishModifications({{&Component("Wheel"), {"a", "b"}, {"1", "2"}, {}},
                              {&Component("Frame"), {"c", "d"}, {"3", "4"}, {}}});

  // The values, never the names, after "SetStringValue:".
  EXPECT_THAT(trace.Lines(),
              ElementsAre("---- nb Modified obj=2", kFound, "SetStringValue:1", "SetStringValue:2",
                          kFound, "SetStringValue:3", "SetStringValue:4"));
  EXPECT_THAT(Nav("Wheel").Values(), ElementsAre(Pair("a", "1"), Pair("b", "2")));
  EXPECT_THAT(Nav("Frame").Values(), ElementsAre(Pair("c", "3"), Pair("d", "4")));
  // The roots once per event; each object written, then redrawn; the compass last.
  EXPECT_THAT(JournalWith({"GetPLMCopyRoots", "SetStringValue", "RefreshObject", "Compass"}),
              ElementsAre("PLMCopyBrowseServices.GetPLMCopyRoots() -> 2",
                          "Nav(Wheel).SetStringValue(a, 1)", "Nav(Wheel).SetStringValue(b, 2)",
                          "Window(Copy).RefreshObject(Occ(Bike/Wheel.1))",
                          "Nav(Frame).SetStringValue(c, 3)", "Nav(Frame).SetStringValue(d, 4)",
                          "Window(Copy).RefreshObject(Occ(Bike/Frame.1))",
                          "PLMCopyCompassServices.RefreshEastCompass()"));
  EXPECT_FALSE(copyView.Expanded(&host.At("Bike/Wheel.1")));
  EXPECT_TRUE(copyView.Expanded(&host.At("Bike/Frame.1")));
  EXPECT_EQ(Plm().CompassRefreshes(), 1);
  ExpectOneEndedPerfEvent();
}

// In the one journal: the performance event opens before the handler's
// first host call and closes after its last, and each value is traced
// before it is written.
TEST_F(UpdateModif, ThePerformanceEventBracketsTheWorkAndEachValueIsTracedBeforeItsWrite) {
  // Trace lines and host calls go into one journal here, since the trace by itself cannot show
  // whether a value was traced before or after its write.
  Journal().Enable(sim::Journal::Calls | sim::Journal::Lookups | sim::Journal::Trace |
                   sim::Journal::Perf);

  Plm().PublishModifications(
      {{&Component("Wheel"), {"a", "b"}, {"1", "2"}, {}}, {&Component("Spare"), {"c"}, {"3"}, {}}});

  const std::vector<std::string>& lines = Journal().Lines();
  // Guards the index below: size() is unsigned, so with fewer than two lines size() - 2 would wrap
  // round to a huge number.
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines.front(), "QUVSysPCS.BeginEvent(2, PLMCopy, UpdateModif) -> 1");
  EXPECT_EQ(lines[lines.size() - 2], "PLMCopyCompassServices.RefreshEastCompass()");
  // The 1 is the number that BeginEvent returned in the first line, which ties the end to that
  // same event.
  EXPECT_EQ(lines.back(), "QUVSysPCS.EndEvent(1)");
  EXPECT_THAT(JournalWith({"SetStringValue"}),
              ElementsAre("Trace(PLMCopy): SetStringValue:1", "Nav(Wheel).SetStringValue(a, 1)",
                          "Trace(PLMCopy): SetStringValue:2", "Nav(Wheel).SetStringValue(b, 2)",
                          "Trace(PLMCopy): SetStringValue:3", "Nav(Spare).SetStringValue(c, 3)"));
}

TEST_F(UpdateModif, TheHostsOwnAttributeEventReachesTheNavigator) {
  host.SetAttribute("Wheel", "duplicationStatus", 3);

  // Stops the test when the attribute never arrived, because the next line dereferences the value.
  // The number 3 set on the host arrives as the text "3".
  ASSERT_TRUE(Nav("Wheel").Value("duplicationStatus"));
  EXPECT_EQ(*Nav("Wheel").Value("duplicationStatus"), "3");
  EXPECT_EQ(host.At("Bike/Wheel.1").Redraws(), 1);
}

TEST_F(UpdateModif, NoModifiedObjectStillRefreshesTheCompass) {
  Plm().PublishModifications({});

  EXPECT_THAT(trace.Lines(), ElementsAre("---- nb Modified obj=0"));
  EXPECT_EQ(Plm().CompassRefreshes(), 1);
  ExpectOneEndedPerfEvent();
}

TEST_F(UpdateModif, WithoutCopyRootsNothingIsLookedUp) {
  // Emptied after the manager was made, so the test also relies on the handler asking for the
  // roots when the event comes, not keeping an earlier list.
  Plm().CopyRoots().clear();

  Plm().PublishModifications({{&Component("Wheel"), {"a"}, {"1"}, {}}});

  EXPECT_THAT(trace.Lines(), ElementsAre("---- nb Modified obj=1"));
  EXPECT_EQ(Tree("Main").Lookups() + Tree("Second").Lookups(), 0);
  EXPECT_EQ(Nav("Wheel").Writes(), 0);
  EXPECT_EQ(host.At("Bike/Wheel.1").Redraws(), 0);
  EXPECT_EQ(Plm().CompassRefreshes(), 1);
}

TEST_F(UpdateModif, AnObjectKnownOnlyToTheSecondTreeIsFoundThere) {
  Plm().PublishModifications({{&Component("Spare"), {"a"}, {"7"}, {}}});

  EXPECT_THAT(trace.Lines(), ElementsAre("---- nb Modified obj=1", kFound, "SetStringValue:7"));
  EXPECT_THAT(Nav("Spare").Values(), ElementsAre(Pair("a", "7")));
  // One lookup in each tree: Main is asked first and misses, then Second finds the object.
  EXPECT_EQ(Tree("Main").Lookups(), 1);
  EXPECT_EQ(Tree("Second").Lookups(), 1);
  EXPECT_EQ(host.At("Spare").Redraws(), 1);
}

TEST_F(UpdateModif, ObjectsWithoutIdentificatorOrNavigatorObjectArePassedOver) {
  // The two entries that cannot be handled come before Wheel, so a handler that stopped at either
  // of them would leave Wheel without its value.
  Plm().PublishModifications({{nullptr, {"a"}, {"1"}, {}},
                              {&Component("Loose"), {"a"}, {"2"}, {}},
                              {&Component("Wheel"), {"a"}, {"3"}, {}}});

  EXPECT_THAT(trace.Lines(), ElementsAre("---- nb Modified obj=3", kFound, "SetStringValue:3"));
  EXPECT_THAT(Nav("Wheel").Values(), ElementsAre(Pair("a", "3")));
  // Loose asked both trees; Wheel was found in the first.
  EXPECT_EQ(Tree("Main").Lookups(), 2);
  // The null entry adds to neither count, so it is dropped before any tree is asked.
  EXPECT_EQ(Tree("Second").Lookups(), 1);
  EXPECT_EQ(Plm().CompassRefreshes(), 1);
}

TEST_F(UpdateModif, AFoundObjectWithoutAttributeWriterIsOnlyRedrawn) {
  // The banner still appears but no "SetStringValue:" line does, so a value is traced only once
  // the writer has been obtained.
  Nav("Wheel").Withhold(IID_QUVIRLKNavObjAttrWrite);

  Plm().PublishModifications({{&Component("Wheel"), {"a"}, {"1"}, {}}});

  EXPECT_THAT(trace.Lines(), ElementsAre("---- nb Modified obj=1", kFound));
  EXPECT_EQ(Nav("Wheel").Writes(), 0);
  EXPECT_EQ(host.At("Bike/Wheel.1").Redraws(), 1);
}

TEST_F(UpdateModif, OnlyNamesWithAValueAreWritten) {
  struct Case {
    const char* name;
    std::vector<std::string> names, values;
  };
  for (const Case& c :
       {Case{"shorter value list", {"a", "b", "c"}, {"1"}},
        Case{"longer value list", {"a"}, {"1", "2"}}, Case{"empty lists", {}, {}}}) {
    SCOPED_TRACE(c.name);
    trace.Clear();
    // The counters run on through all three cases, so each case is judged by its difference from
    // the count taken here.
    const int writesBefore = Nav("Wheel").Writes();
    const int redrawsBefore = host.At("Bike/Wheel.1").Redraws();

    Plm().PublishModifications({{&Component("Wheel"), c.names, c.values, {}}});

    std::vector<std::string> expected{"---- nb Modified obj=1", kFound};
    // Both non-empty cases write just a=1: with three names and one value, b and c are left out;
    // with one name and two values, the "2" is dropped.
    if (!c.names.empty()) expected.emplace_back("SetStringValue:1");
    EXPECT_EQ(trace.Lines(), expected);
    EXPECT_EQ(Nav("Wheel").Writes() - writesBefore, c.names.empty() ? 0 : 1);
    EXPECT_EQ(host.At("Bike/Wheel.1").Redraws() - redrawsBefore, 1);
  }
  // Checked after all the cases, so a b or c written by mistake, even with an empty value, would
  // show here.
  EXPECT_THAT(Nav("Wheel").Values(), ElementsAre(Pair("a", "1")));
}

TEST_F(UpdateModif, ANullNotificationOnlyBeginsAndEndsThePerfEvent) {
  Journal().Enable();

  // Goes straight to the dispatcher because PublishModifications takes a list of objects and
  // cannot pass a null notification.
  host.GetDispatch().Publish(Plm().ModifPublisher(), QUVPLMOperationModifEvent::ClassName(),
                             nullptr);

  EXPECT_THAT(trace.Lines(), IsEmpty());
  EXPECT_EQ(Plm().CompassRefreshes(), 0);
  // The filter also names lookups and calls on the event, so the single expected line proves that
  // the roots are fetched but neither of the others happens.
  EXPECT_THAT(JournalWith({"GetPLMCopyRoots", "FindObject", "ModifEvent"}),
              ElementsAre("PLMCopyBrowseServices.GetPLMCopyRoots() -> 2"));
  ExpectOneEndedPerfEvent();
}

}  // namespace
