// The tree view keeps expanded state per object, whichever interface names
// it; the copy window's redraw shows an object expanded.
#include "QUVFrmLayout.h"
#include "QUVIImmOccurrenceNavigate.h"
#include "QUVPLMCopyDlgMngt.h"
#include "QUVRLKNavUtilities.h"
#include "QUVTreeView.h"
#include "support/HostTest.h"

namespace plmtest {
namespace {

// Checks which objects the copy window's tree view holds as expanded, and what changes that. SetUp
// expands Bike, so its occurrence starts out expanded and Bike/Rim.1 below it collapsed. The tests
// then expand, collapse and redraw through the window or the host, naming the same object by its
// own pointer or by an interface, and ask the view again. A delegate set on the view hears of the
// changes and answers in its place.
class TreeViewTest : public HostTest {
 protected:
  void SetUp() override {
    host.Load(sim::Structure()
                  .Reference("Bike", {{"Rim.1", "Rim"}})
                  .Reference("Rim")
                  .Root("Bike", "Main"));
    host.Expand("Bike");
  }
  QUVTreeView* CopyView() {
    // The window is looked up on each call, so this must not be used once the copy window is
    // closed and its pointer null.
    return static_cast<QUVTreeView*>(QUVPLMCopyDlgMngt::s_pPLMCopyWindow->GetView(1));
  }
};

TEST_F(TreeViewTest, ExpandedStateFollowsExpandCollapseAndRedraw) {
  QUVIImmOccurrenceNavigate_var bike(&host.At("Bike"));
  QUVIImmOccurrenceNavigate_var rim(&host.At("Bike/Rim.1"));
  EXPECT_EQ(CopyView()->IsExpanded(bike), 1) << "expanded by the user, asked through a tie";
  EXPECT_EQ(CopyView()->IsExpanded(rim), 0) << "never shown expanded";
  CopyView()->Collapse(bike);
  EXPECT_EQ(CopyView()->IsExpanded(&host.At("Bike")), 0);
  // Nothing expands Rim.1 directly; the redraw alone turns its state from 0 to 1.
  QUVPLMCopyDlgMngt::s_pPLMCopyWindow->RefreshObject(&host.At("Bike/Rim.1"));
  EXPECT_EQ(CopyView()->IsExpanded(rim), 1);
  EXPECT_EQ(host.At("Bike/Rim.1").Redraws(), 1);
}

// A redraw counts for the occurrence and shows it expanded by whichever of
// its pointers it is named: itself, its kept navigation interface, or a tie
// of its own when the occurrence hands out new ties; other objects count
// nothing.
TEST_F(TreeViewTest, ARedrawCountsForTheOccurrenceByAnyOfItsPointers) {
  sim::Occurrence& rim = host.At("Bike/Rim.1");
  QUV3DNFrmWindow* window = QUVPLMCopyDlgMngt::s_pPLMCopyWindow;
  window->RefreshObject(&rim);
  EXPECT_EQ(rim.Redraws(), 1) << "the object";
  CopyView()->Collapse(&rim);
  {
    QUVIImmOccurrenceNavigate_var kept(&rim);
    window->RefreshObject(kept);
    EXPECT_EQ(rim.Redraws(), 2) << "its kept tie";
  }
  // Collapsed again, so that the expanded state found after the next redraw can only come from
  // that redraw.
  CopyView()->Collapse(&rim);
  rim.HandOutNewTies();
  {
    QUVIImmOccurrenceNavigate_var made(&rim);
    // Makes sure the case is the intended one: the occurrence has to be found by a longer way than
    // the short lookup.
    ASSERT_EQ(sim::KnownOccurrence(made), nullptr) << "a tie that the short lookup does not know";
    window->RefreshObject(made);
    EXPECT_EQ(rim.Redraws(), 3) << "a new tie";
    EXPECT_EQ(CopyView()->IsExpanded(made), 1);
  }
  rim.HandOutNewTies(false);
  // Names the reference Rim, not its occurrence under Bike, so the count stays at 3.
  window->RefreshObject(&Nav("Rim"));
  EXPECT_EQ(rim.Redraws(), 3) << "not an occurrence";
  EXPECT_EQ(host.At("Bike").Redraws(), 0);
}

// A widget standing for the view: it answers from a state of its own and
// logs each change it is told of.
class ScreenView final : public sim::TreeViewDelegate {
 public:
  // The view passes what its own record says, and the value returned here is what IsExpanded gives
  // the caller.
  bool ShownExpanded(QUVBaseUnknown* object, bool recorded) override {
    asked.push_back(sim::LabelOf(object) +
                    (recorded ? " recorded expanded" : " recorded collapsed"));
    return answer;
  }
  void ExpandedChanged(QUVBaseUnknown* object, bool expanded) override {
    changes.push_back(sim::LabelOf(object) + (expanded ? " expanded" : " collapsed"));
  }
  bool answer = false;
  std::vector<std::string> asked;
  std::vector<std::string> changes;
};

TEST_F(TreeViewTest, ADelegateAnswersIsExpandedAndFollowsEveryChange) {
  ScreenView screen;
  sim::TreeView& view = *Frame().CopyWindow().View();
  view.SetDelegate(&screen);
  QUVIImmOccurrenceNavigate_var rim(&host.At("Bike/Rim.1"));
  EXPECT_EQ(CopyView()->IsExpanded(rim), 0) << "the delegate's answer";
  screen.answer = true;
  EXPECT_EQ(CopyView()->IsExpanded(&host.At("Bike")), 1) << "the delegate's answer";
  // The view hands over the object itself even when asked through an interface, as for Rim.1, and
  // its record still shows Bike expanded from SetUp.
  EXPECT_THAT(screen.asked, ::testing::ElementsAre("Occ(Bike/Rim.1) recorded collapsed",
                                                   "Occ(Bike) recorded expanded"));
  QUVPLMCopyDlgMngt::s_pPLMCopyWindow->RefreshObject(&host.At("Bike/Rim.1"));
  CopyView()->Collapse(rim);
  // A collapse made through the host reaches the delegate just as those made through the window
  // and the view do.
  host.Collapse("Bike");
  EXPECT_THAT(screen.changes,
              ::testing::ElementsAre("Occ(Bike/Rim.1) expanded", "Occ(Bike/Rim.1) collapsed",
                                     "Occ(Bike) collapsed"));
  EXPECT_FALSE(view.Expanded(&host.At("Bike"))) << "the record follows as before";
  // The delegate lives on this test's stack, so it is taken off before it goes away.
  view.SetDelegate(nullptr);
  EXPECT_EQ(CopyView()->IsExpanded(&host.At("Bike")), 0) << "without it, the record answers";
}

TEST_F(TreeViewTest, AnObjectTheHostDidNotMakeKeepsItsStateToo) {
  // A bare object with no host data behind it: the view can tell it apart only by its identity.
  QUVBaseUnknown foreign;
  EXPECT_EQ(sim::HostObjectOf(&foreign), nullptr);
  EXPECT_EQ(sim::LabelOf(&foreign), "object");
  EXPECT_EQ(CopyView()->IsExpanded(&foreign), 0);
  Frame().CopyTreeView()->SetExpanded(&foreign, true);
  EXPECT_EQ(CopyView()->IsExpanded(&foreign), 1);
  EXPECT_EQ(CopyView()->IsExpanded(&host.At("Bike/Rim.1")), 0) << "kept apart from host objects";
  CopyView()->Collapse(&foreign);
  EXPECT_EQ(CopyView()->IsExpanded(&foreign), 0);
}

TEST_F(TreeViewTest, DefaultFrameAndItsSwitches) {
  EXPECT_EQ(QUVRLKNavUtilities::SelectedEditor(), nullptr);
  ASSERT_NE(QUVFrmLayout::GetCurrentLayout(), nullptr);
  QUVListPtrQUVFrmWindow windows = QUVFrmLayout::GetCurrentLayout()->GetWindowList(0, 0);
  ASSERT_EQ(windows.Size(), 1);
  // Both sides are cast to the same base, so that the comparison is of one object's address.
  EXPECT_EQ(static_cast<QUVFrmWindow*>(windows[1]),
            static_cast<QUVFrmWindow*>(QUVPLMCopyDlgMngt::s_pPLMCopyWindow));
  Frame().SetLayoutCurrent(false);
  Frame().SetCopyWindowOpen(false);
  EXPECT_EQ(QUVFrmLayout::GetCurrentLayout(), nullptr);
  EXPECT_EQ(QUVPLMCopyDlgMngt::s_pPLMCopyWindow, nullptr);
  // With the copy window closed and no layout current, a window added by hand can still be
  // selected, and its editor becomes the selected one.
  sim::Window& other = Frame().AddWindow("Other");
  Frame().Select(other.GetEditorObject());
  EXPECT_EQ(QUVRLKNavUtilities::SelectedEditor(), other.GetEditorObject());
}

}  // namespace
}  // namespace plmtest
