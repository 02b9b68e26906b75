// The copy tree view and the redraw of a reference's occurrences.
#include <functional>

#include "QUVIImmReferenceNavigate.h"
#include "QUVIPLMCacheCustomization.h"
#include "QUVIPLMNavVisuUpdate.h"
#include "display/DisplaySync.h"
#include "sim/frame/OtherKinds.h"
#include "support/CaseName.h"
#include "support/HostTest.h"

namespace {

using plmtest::CaseName;

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Wheel is shown twice under Bike: Wheel.1 expanded and Wheel.2 collapsed,
// in the copy window's tree view and in the tree view of a second window,
// Side. No editor is selected.
class Redraw : public plmtest::HostTest {
 protected:
  void SetUp() override {
    host.Load(sim::Structure()
                  .Reference("Bike", {{"Wheel.1", "Wheel"}, {"Wheel.2", "Wheel"}})
                  .Reference("Wheel")
                  .Root("Bike", "Main"));
    Navigator().Build(host.At("Bike"));
    Frame().AddWindow("Side");
    // Both tree views get the same state, Wheel.1 expanded and Wheel.2 left collapsed, so the
    // expected calls differ by which view is asked and not by what it answers.
    for (sim::TreeView* view : {Frame().CopyWindow().View(), SideWindow().View()})
      view->SetExpanded(&Wheel1(), true);
  }
  // Relies on Side being the last window of the layout, which holds because SetUp adds it after
  // the copy window. The tests pass the result into the case's setup, so it is looked up before
  // that setup changes the window list.
  sim::Window& SideWindow() { return *Frame().GetLayout().Windows().back(); }
  sim::Occurrence& Wheel1() { return host.At("Bike/Wheel.1"); }
  sim::Occurrence& Wheel2() { return host.At("Bike/Wheel.2"); }
};

// One state of the frame and the view expected from it. The setup runs on top of the fixture's
// SetUp, and view is a label, "null" when no view is to be found.
struct ViewCase {
  const char* name;
  std::function<void(sim::Host&, sim::Window& side)> setup;
  const char* view;
};
// GoogleTest finds this overload by argument lookup and prints the case's name in a failure
// message instead of the raw bytes of the struct.
void PrintTo(const ViewCase& c, std::ostream* out) { *out << c.name; }

class CopyTreeView : public Redraw, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(CopyTreeView, IsTheSelectedEditorsWindowsViewOrElseTheCopyWindows) {
  GetParam().setup(host, SideWindow());
  // The label of a null pointer is "null", so one comparison serves the cases with a view and
  // those without.
  EXPECT_EQ(sim::LabelOf(GetCopyTreeView()), GetParam().view);
}

// The cases fix one rule: a selected editor decides alone. Its window is sought in the current
// layout, and when that search or the view's kind check fails the result is null, not the copy
// window's view. The copy window is used when no editor is selected.
INSTANTIATE_TEST_SUITE_P(
    Frame, CopyTreeView,
    ::testing::Values(
        ViewCase{"NoEditorSelected", [](sim::Host&, sim::Window&) {}, "TreeView(Copy)"},
        ViewCase{
            "SelectedEditorsWindow",
            [](sim::Host& h, sim::Window& side) { h.GetFrame().Select(side.GetEditorObject()); },
            "TreeView(Side)"},
        ViewCase{"CopyWindowsEditorSelected",
                 [](sim::Host& h, sim::Window&) {
                   // Gives the same view as the case with no selection but on another path: the
                   // copy window is now found through the layout's window list, as the later case
                   // that erases it from that list shows.
                   h.GetFrame().Select(h.GetFrame().CopyWindow().GetEditorObject());
                 },
                 "TreeView(Copy)"},
        ViewCase{
            "SelectedEditorWithoutWindowDoesNotFallBack",
            [](sim::Host& h, sim::Window&) { h.GetFrame().Select(&h.Make<sim::Editor>("Loose")); },
            "null"},
        ViewCase{"SelectedEditorWithoutLayout",
                 [](sim::Host& h, sim::Window& side) {
                   h.GetFrame().Select(side.GetEditorObject());
                   // Side and its editor still exist, but with no current layout there is no
                   // window list to find them in, so the selection leads to null.
                   h.GetFrame().SetLayoutCurrent(false);
                 },
                 "null"},
        ViewCase{"WindowThatGivesNoEditor",
                 [](sim::Host& h, sim::Window& side) {
                   // A window is matched by asking it for its editor. Side now answers null and
                   // cannot match, although GetEditorObject still supplies the editor that is
                   // selected on the next line.
                   side.GiveNull(sim::NullCall::GetEditor);
                   h.GetFrame().Select(side.GetEditorObject());
                 },
                 "null"},
        ViewCase{"NoEditorNoCopyWindow",
                 [](sim::Host& h, sim::Window&) { h.GetFrame().SetCopyWindowOpen(false); }, "null"},
        ViewCase{"WindowWithoutView",
                 [](sim::Host& h, sim::Window&) {
                   h.GetFrame().CopyWindow().GiveNull(sim::NullCall::GetView);
                 },
                 "null"},
        // The kind checks: a window with no views, a view that is no tree view.
        ViewCase{"SelectedEditorsWindowIsNo3DWindow",
                 [](sim::Host& h, sim::Window&) {
                   // The selected editor does have a window in this case, but one without views.
                   // The search ends there with null and does not go on to the copy window.
                   h.GetFrame().Select(h.GetFrame().AddPlainWindow("Plain").GetEditorObject());
                 },
                 "null"},
        ViewCase{"CopyWindowsViewIsNoTreeView",
                 [](sim::Host& h, sim::Window&) {
                   h.GetFrame().CopyWindow().SetOtherView(&h.Make<sim::PlainView>("Copy"));
                 },
                 "null"},
        ViewCase{"SelectedEditorsWindowsViewIsNoTreeView",
                 [](sim::Host& h, sim::Window& side) {
                   side.SetOtherView(&h.Make<sim::PlainView>("Side"));
                   h.GetFrame().Select(side.GetEditorObject());
                 },
                 "null"},
        ViewCase{"CopyWindowsEditorSelectedInALayoutWithoutTheCopyWindow",
                 [](sim::Host& h, sim::Window&) {
                   // The copy window stands first in the list, so erasing begin() takes it out of
                   // the layout while the frame still knows it. With its editor selected, the
                   // search through the list then finds nothing.
                   auto& windows = h.GetFrame().GetLayout().Windows();
                   windows.erase(windows.begin());
                   h.GetFrame().Select(h.GetFrame().CopyWindow().GetEditorObject());
                 },
                 "null"},
        ViewCase{"LayoutWithoutTheCopyWindowAndNoEditorSelected",
                 [](sim::Host& h, sim::Window&) {
                   // The same erased entry as in the case above, but with no editor selected. The
                   // copy window is then reached without the layout's list, so its view is still
                   // found.
                   auto& windows = h.GetFrame().GetLayout().Windows();
                   windows.erase(windows.begin());
                 },
                 "TreeView(Copy)"},
        ViewCase{"NullEntryInTheWindowList",
                 [](sim::Host& h, sim::Window& side) {
                   // A null entry must be stepped over rather than end the search or be
                   // dereferenced; Side is still matched.
                   h.GetFrame().GetLayout().SetNullEntry(true);
                   h.GetFrame().Select(side.GetEditorObject());
                 },
                 "TreeView(Side)"}),
    CaseName());

// One state of the frame and the journal lines expected from redrawing both occurrences of Wheel.
// The order of the lines is part of the expectation.
struct RedrawCase {
  const char* name;
  std::function<void(sim::Host&, sim::Window& side)> setup;
  // The state reads, redraws and collapses, in order.
  std::vector<std::string> calls;
};
void PrintTo(const RedrawCase& c, std::ostream* out) { *out << c.name; }

class RedrawCases : public Redraw, public ::testing::WithParamInterface<RedrawCase> {};

TEST_P(RedrawCases, RedrawsInTheCopyWindowAndCollapsesAgainWhatWasCollapsed) {
  GetParam().setup(host, SideWindow());
  // Enabled after the setup, so that calls made while preparing the case leave no lines to
  // compare.
  Journal().Enable();

  EXPECT_EQ(RefreshReferenceOccurrences(&Nav("Wheel")), 0);

  // The filter leaves out the refresh of a tree view, so the cases do not list it. The word
  // PlainView is there to catch the refresh of a view that is no tree view.
  EXPECT_THAT(JournalWith({"IsExpanded", "RefreshObject", "Collapse", "PlainView"}),
              ElementsAreArray(GetParam().calls));
  // Holds for all cases, even without a layout or a copy window: customizing an occurrence does
  // not depend on there being a place to redraw it.
  EXPECT_EQ(Wheel1().Customizations(), 1);
  EXPECT_EQ(Wheel2().Customizations(), 1);
}

// In each turn the expanded state is read before the redraw and acted on after it. Wheel.1 reads 1
// and is left alone; Wheel.2 reads 0 and is collapsed again. Where no tree view is found, nothing
// is read and so nothing is collapsed. Without a current layout the state is read, but neither a
// redraw nor a collapse follows.
INSTANTIATE_TEST_SUITE_P(
    Occurrences, RedrawCases,
    ::testing::Values(
        RedrawCase{"NoEditorSelected",
                   [](sim::Host&, sim::Window&) {},
                   {"TreeView(Copy).IsExpanded(Occ(Bike/Wheel.1)) -> 1",
                    "Window(Copy).RefreshObject(Occ(Bike/Wheel.1))",
                    "TreeView(Copy).IsExpanded(Occ(Bike/Wheel.2)) -> 0",
                    "Window(Copy).RefreshObject(Occ(Bike/Wheel.2))",
                    "TreeView(Copy).Collapse(Occ(Bike/Wheel.2))"}},
        RedrawCase{
            "StateKeptInTheSelectedEditorsWindow",
            [](sim::Host& h, sim::Window& side) { h.GetFrame().Select(side.GetEditorObject()); },
            {"TreeView(Side).IsExpanded(Occ(Bike/Wheel.1)) -> 1",
             "Window(Copy).RefreshObject(Occ(Bike/Wheel.1))",
             "TreeView(Side).IsExpanded(Occ(Bike/Wheel.2)) -> 0",
             "Window(Copy).RefreshObject(Occ(Bike/Wheel.2))",
             "TreeView(Side).Collapse(Occ(Bike/Wheel.2))"}},
        RedrawCase{
            "SelectedEditorWithoutWindowCollapsesNothing",
            [](sim::Host& h, sim::Window&) { h.GetFrame().Select(&h.Make<sim::Editor>("Loose")); },
            {"Window(Copy).RefreshObject(Occ(Bike/Wheel.1))",
             "Window(Copy).RefreshObject(Occ(Bike/Wheel.2))"}},
        RedrawCase{"NoLayoutRedrawsAndCollapsesNothing",
                   [](sim::Host& h, sim::Window&) { h.GetFrame().SetLayoutCurrent(false); },
                   {"TreeView(Copy).IsExpanded(Occ(Bike/Wheel.1)) -> 1",
                    "TreeView(Copy).IsExpanded(Occ(Bike/Wheel.2)) -> 0"}},
        RedrawCase{"NoCopyWindowStillCollapsesAgain",
                   [](sim::Host& h, sim::Window& side) {
                     // The window that is redrawn and the view that holds the state are found
                     // separately. With the copy window closed there is no redraw, yet Side's view
                     // is still read and Wheel.2 is collapsed in it.
                     h.GetFrame().SetCopyWindowOpen(false);
                     h.GetFrame().Select(side.GetEditorObject());
                   },
                   {"TreeView(Side).IsExpanded(Occ(Bike/Wheel.1)) -> 1",
                    "TreeView(Side).IsExpanded(Occ(Bike/Wheel.2)) -> 0",
                    "TreeView(Side).Collapse(Occ(Bike/Wheel.2))"}},
        RedrawCase{"NoCopyWindowNoEditorReadsNothing",
                   [](sim::Host& h, sim::Window&) { h.GetFrame().SetCopyWindowOpen(false); },
                   {}},
        RedrawCase{"SelectedEditorsWindowIsNo3DWindowCollapsesNothing",
                   [](sim::Host& h, sim::Window&) {
                     h.GetFrame().Select(h.GetFrame().AddPlainWindow("Plain").GetEditorObject());
                   },
                   {"Window(Copy).RefreshObject(Occ(Bike/Wheel.1))",
                    "Window(Copy).RefreshObject(Occ(Bike/Wheel.2))"}},
        RedrawCase{"CopyWindowsViewIsNoTreeViewReadsNothingAndRefreshesIt",
                   [](sim::Host& h, sim::Window&) {
                     // The plain view fails the tree view check, so no state is read from it, but
                     // it is still refreshed after each redraw: the refresh does not need a tree
                     // view.
                     h.GetFrame().CopyWindow().SetOtherView(&h.Make<sim::PlainView>("Copy"));
                   },
                   {"Window(Copy).RefreshObject(Occ(Bike/Wheel.1))", "PlainView(Copy).Refresh()",
                    "Window(Copy).RefreshObject(Occ(Bike/Wheel.2))", "PlainView(Copy).Refresh()"}}),
    CaseName());

// Nothing of the frame is kept from one occurrence to the next: the copy
// tree view, the layout and the copy window's view are looked up for each.
TEST_F(Redraw, LooksTheFrameUpAgainForEveryOccurrence) {
  // Selecting Side's editor gives a long search: the copy window is asked for its editor first and
  // does not match, then Side is asked and does.
  Frame().Select(SideWindow().GetEditorObject());
  // The frame's lookups are recorded besides the calls, since this test is about how often they
  // happen.
  Journal().Enable(sim::Journal::Calls | sim::Journal::Lookups);

  RefreshReferenceOccurrences(&Nav("Wheel"));

  // One occurrence's turn: its state read, customized, redrawn, the view refreshed.
  auto turn = [](const std::string& occurrence, const char* expanded) {
    // The layout is fetched twice in one turn, first to find the view that holds the state and
    // again to find the window to redraw. Customizing comes between the two, before the redraw
    // that is to show its effect.
    return std::vector<std::string>{
        "QUVRLKNavUtilities.SelectedEditor() -> Editor(Side)",
        "QUVFrmLayout.GetCurrentLayout() -> Layout",
        "Layout.GetWindowList(0, 0) -> 2",
        "Window(Copy).GetEditor() -> Editor(Copy)",
        "Window(Side).GetEditor() -> Editor(Side)",
        "Window(Side).GetView(1) -> TreeView(Side)",
        "TreeView(Side).IsExpanded(" + occurrence + ") -> " + expanded,
        occurrence + ".Customize(2)",
        "QUVFrmLayout.GetCurrentLayout() -> Layout",
        occurrence + ".GetImpl(0) -> " + occurrence,
        "Window(Copy).RefreshObject(" + occurrence + ")",
        "Window(Copy).GetView(1) -> TreeView(Copy)",
        "TreeView(Copy).Refresh()",
    };
  };
  std::vector<std::string> expected = turn("Occ(Bike/Wheel.1)", "1");
  for (const std::string& line : turn("Occ(Bike/Wheel.2)", "0")) expected.push_back(line);
  // No lookup line stands between the refresh and this collapse, so it acts on the view already
  // found at the start of Wheel.2's turn. Wheel.1 read 1 and has no such line.
  expected.emplace_back("TreeView(Side).Collapse(Occ(Bike/Wheel.2))");
  EXPECT_THAT(JournalWith({"Editor", "Layout", "GetView", "IsExpanded", "Customize", "GetImpl",
                           "Refresh", "Collapse"}),
              ElementsAreArray(expected));
}

TEST_F(Redraw, LeavesTheExpandedStateAsItWasAndRefreshesTheCopyView) {
  RefreshReferenceOccurrences(&Nav("Wheel"));

  sim::TreeView& copyView = *Frame().CopyWindow().View();
  EXPECT_TRUE(copyView.Expanded(&Wheel1()));
  EXPECT_FALSE(copyView.Expanded(&Wheel2()));
  // The view is refreshed once per occurrence, so Wheel's two occurrences give 2, while each
  // occurrence itself is redrawn once.
  EXPECT_EQ(copyView.Refreshes(), 2);
  EXPECT_EQ(Wheel1().Redraws(), 1);
  EXPECT_EQ(Wheel2().Redraws(), 1);
}

TEST_F(Redraw, NullOccurrencesArePassedOver) {
  sim::OccurrenceList& occurrences = Nav("Wheel").Occurrences();
  // The list becomes null, Wheel.1, Wheel.2, null. A loop that stopped at the first null would
  // redraw nothing, and the trailing null must not turn the returned status into a failure.
  occurrences.insert(occurrences.begin(), nullptr);
  occurrences.push_back(nullptr);

  EXPECT_EQ(RefreshReferenceOccurrences(&Nav("Wheel")), 0);

  EXPECT_EQ(Wheel1().Redraws(), 1);
  EXPECT_EQ(Wheel2().Redraws(), 1);
}

TEST_F(Redraw, AnObjectThatIsNoReferenceDoesNothing) {
  Nav("Bike").Withhold(IID_QUVIImmReferenceNavigate);
  Journal().Enable();

  // The casts give the three elements one type, which the braced list needs for its type to be
  // deduced. The objects are a null pointer, a component, and a navigator object whose reference
  // interface is withheld.
  for (QUVBaseUnknown* object :
       {static_cast<QUVBaseUnknown*>(nullptr), static_cast<QUVBaseUnknown*>(&Component("Wheel")),
        static_cast<QUVBaseUnknown*>(&Nav("Bike"))})
    EXPECT_EQ(RefreshReferenceOccurrences(object), 0) << sim::LabelOf(object);

  EXPECT_THAT(Journal().Lines(), IsEmpty());
}

TEST_F(Redraw, AnOccurrenceLackingAnInterfaceGetsWhatTheOtherAllows) {
  // Each occurrence lacks a different interface, which shows that customizing and redrawing are
  // independent: Wheel.1 is redrawn without being customized, and Wheel.2 is customized without
  // being redrawn. Wheel.2 comes second, so its failed query decides the returned status.
  Wheel1().Withhold(IID_QUVIPLMCacheCustomization);
  Wheel2().Withhold(IID_QUVIPLMNavVisuUpdate);

  // The status of the last display-update query, which failed.
  EXPECT_LT(RefreshReferenceOccurrences(&Nav("Wheel")), 0);

  EXPECT_EQ(Wheel1().Customizations(), 0);
  EXPECT_EQ(Wheel1().Redraws(), 1);
  EXPECT_EQ(Wheel2().Customizations(), 1);
  EXPECT_EQ(Wheel2().Redraws(), 0);
  // Wheel.2 started collapsed and must still be so, although its redraw was not possible.
  EXPECT_FALSE(Frame().CopyWindow().View()->Expanded(&Wheel2()));
}

}  // namespace
