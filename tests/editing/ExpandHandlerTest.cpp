// The expand handler: admission, the walk, the update, the push of the
// operation's values into the navigator and the compass.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "QUVIPLMComponent.h"
#include "QUVIPLMOperation.h"
#include "QUVIRLKNavObjAttrWrite.h"
#include "QUVIRuxParm.h"
#include "QUVImmNavTreeNotification.h"
#include "editing/ExpandTest.h"
#include "support/CaseName.h"

namespace plmtest {
namespace {

using ::testing::ElementsAre;
using Values = std::vector<std::pair<std::string, std::string>>;

// The trace is compared entry by entry, so the line break at the start belongs to the expected
// entry.
const char kBanner[] =
    "\n------------- QUVPLMCopyRLKNavManager::OnExpandStatusChange ------------------";

// A notification of the navigator's publisher that is no tree notification.
class OtherNotification final : public sim::Object<QUVNotification> {
 public:
  explicit OtherNotification(sim::Host& host) : Object(host) {}
  std::string Label() const override { return "OtherNotification"; }
};

// The component itself, whereas host.At gives an occurrence in the tree; the case
// ObjectIsNoOccurrence rests on that difference. The id must be in the structure, since the result
// is dereferenced unchecked.
sim::Component& Find(sim::Host& host, const std::string& id) { return *host.GetPlm().Find(id); }

// Bike/{Wheel.1/Rim.1, Frame.1} in the tree Main, and Spare alone in the
// tree Other; the operation already holds Spare, with two attributes, so
// that every push shows in Spare's navigator object.
class ExpandHandlerTest : public ExpandTest {
 protected:
  // The structure has to be started before the operation and the components can be asked for.
  void SetUp() override {
    Start(sim::Structure()
              .Reference("Bike", {{"Wheel.1", "Wheel"}, {"Frame.1", "Frame"}})
              .Reference("Wheel", {{"Rim.1", "Rim"}})
              .Reference("Rim")
              .Reference("Frame")
              .Reference("Spare")
              .Root("Bike", "Main")
              .Root("Spare", "Other"));
    QUVIPLMOperation_var operation(&Operation());
    // Added without an instance, which Pairs shows as "Spare/-". This pair is there before any
    // expansion, so a walk shows as more than one pair.
    operation->AddComponent(QUVIPLMComponent_var(&Component("Spare")), nullptr);
    Operation().Set(Component("Spare"), "isViewToBeUpdated", 1);
    // The walk from Bike gives a duplicationStatus of 0, so a 2 in the navigator can only be the
    // value set here.
    Operation().Set(Component("Spare"), "duplicationStatus", 2);
    // Comes last, so that the tests compare only the trace lines written after the set-up.
    trace.Clear();
  }
};

// What each way through the handler does.
struct AdmissionCase {
  const char* name;
  // Runs after SetUp: puts the host into the state of the case, then publishes the notification.
  std::function<void(sim::Host&)> act;
  const char* statusLine;  // the "expandStatus=" line, or "" when none
  // Whether the handler gets as far as asking the notification for its object.
  bool asksObject;
  // Whether pairs are added to the one of Spare.
  bool walks;
  // One flag for the operation's update, the push into the navigator, the redraw and the compass
  // refresh: a case has all of them or none.
  bool updatesPushesAndRefreshes;
};

// GoogleTest finds this overload by the argument's type and prints the case by its name instead of
// as raw bytes.
void PrintTo(const AdmissionCase& c, std::ostream* out) { *out << c.name; }

class AdmissionTest : public ExpandHandlerTest,
                      public ::testing::WithParamInterface<AdmissionCase> {};

// Runs one way through the handler and reads its effects from the trace, the journal, the
// operation and Spare's navigator object. Spare lies outside Bike's tree, so its values show a
// push even where nothing was walked.
TEST_P(AdmissionTest, DoesWhatItsCaseCallsFor) {
  const AdmissionCase& c = GetParam();
  // Enabled just before the action, so calls made during the set-up cannot pass for the handler's.
  Journal().Enable();
  c.act(host);

  // ElementsAre compares the whole trace, so an additional line fails the case as a missing one
  // does.
  if (*c.statusLine)
    EXPECT_THAT(trace.Lines(), ElementsAre(kBanner, c.statusLine));
  else
    EXPECT_THAT(trace.Lines(), ElementsAre(kBanner));
  EXPECT_EQ(!Journal().Containing("TreeNotification.GetObject").empty(), c.asksObject);
  // Greater than 1, not 0, because Spare's pair is always there.
  EXPECT_EQ(Operation().PairCount() > 1, c.walks) << ::testing::PrintToString(Pairs());
  const int expected = c.updatesPushesAndRefreshes ? 1 : 0;
  // Compared as counts, so a second update, redraw or compass refresh would fail too.
  EXPECT_EQ(Operation().Updates(), expected);
  EXPECT_EQ(Nav("Spare").Values().empty(), !c.updatesPushesAndRefreshes);
  EXPECT_EQ(host.At("Spare").Redraws(), expected);
  EXPECT_EQ(Plm().CompassRefreshes(), expected);
}

// Publishes under the class name of the tree notification whatever the pointer is, so that a null
// or an object of another class reaches the handler as well.
void PublishOnTheNavigator(sim::Host& host, QUVNotification* notification) {
  host.GetDispatch().Publish(&host.GetNavigator().Publisher(),
                             QUVImmNavTreeNotification::ClassName(), notification);
}

// The cases are ordered by how far the handler gets. The first two end at the banner, and the two
// wrong statuses after the status line. Without a session or a current operation the object is
// asked for and nothing more happens. From NoObject to InstanceWithoutComponent only the walk
// falls away, while update, push and refreshes still run. Handled does everything.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdmissionTest,
    ::testing::Values(
        AdmissionCase{"NullNotification", [](sim::Host& h) { PublishOnTheNavigator(h, nullptr); },
                      "", false, false, false},
        AdmissionCase{"NotATreeNotification",
                      [](sim::Host& h) { PublishOnTheNavigator(h, &h.Make<OtherNotification>()); },
                      "", false, false, false},
        AdmissionCase{"StatusZero",
                      [](sim::Host& h) { h.GetNavigator().PublishTree(&h.At("Bike"), 0); },
                      "expandStatus=0", false, false, false},
        AdmissionCase{"StatusTwo",
                      [](sim::Host& h) { h.GetNavigator().PublishTree(&h.At("Bike"), 2); },
                      "expandStatus=2", false, false, false},
        AdmissionCase{"NoDeskSession",
                      [](sim::Host& h) {
                        // Set before the expansion, which is what publishes the notification.
                        h.GetPlm().SetSessionAvailable(false);
                        h.Expand("Bike");
                      },
                      "expandStatus=1", true, false, false},
        AdmissionCase{"NoCurrentOperation",
                      [](sim::Host& h) {
                        h.GetPlm().SetOperationCurrent(false);
                        h.Expand("Bike");
                      },
                      "expandStatus=1", true, false, false},
        AdmissionCase{"NoObject",
                      [](sim::Host& h) {
                        // Without an object there is nothing to walk, yet the pair the operation
                        // already holds is still updated and pushed.
                        h.GiveNull(sim::NullCall::GetObject);
                        h.Expand("Bike");
                      },
                      "expandStatus=1", true, false, true},
        AdmissionCase{"ObjectIsNoOccurrence",
                      [](sim::Host& h) { h.GetNavigator().PublishTree(&Find(h, "Bike"), 1); },
                      "expandStatus=1", true, false, true},
        AdmissionCase{"OccurrenceWithNeitherReferenceNorInstance",
                      [](sim::Host& h) {
                        // Bike is the root and so has no instance to fall back on once its
                        // reference is null.
                        h.At("Bike").GiveNull(sim::NullCall::GetReference);
                        h.Expand("Bike");
                      },
                      "expandStatus=1", true, false, true},
        AdmissionCase{"ReferenceWithoutComponent",
                      [](sim::Host& h) {
                        // The reference is still found here; what it lacks is the interface that a
                        // pair needs.
                        Find(h, "Bike").Withhold(IID_QUVIPLMComponent);
                        h.Expand("Bike");
                      },
                      "expandStatus=1", true, false, true},
        // The reference, which has the interface, is not tried then.
        AdmissionCase{"InstanceWithoutComponent",
                      [](sim::Host& h) {
                        // Bike has not been expanded in this case, so the occurrence of Wheel.1 is
                        // built by hand before it is expanded.
                        h.GetNavigator().Build(h.At("Bike"));
                        Find(h, "Wheel.1").Withhold(IID_QUVIPLMComponent);
                        h.Expand("Bike/Wheel.1");
                      },
                      "expandStatus=1", true, false, true},
        AdmissionCase{"Handled", [](sim::Host& h) { h.Expand("Bike"); }, "expandStatus=1", true,
                      true, true}),
    plmtest::CaseName());

// One expansion from end to end: the pairs that the walk adds, the values that reach each
// navigator object, the redraws, and how often the host is asked for its lists.
TEST_F(ExpandHandlerTest, PushesEveryComponentOfTheOperationThroughOneRootTreeList) {
  Journal().Enable();
  host.Expand("Bike");

  // Spare comes first because SetUp added it. Rim is missing since only Bike was expanded; the
  // tests that call BuildAll do get it.
  EXPECT_THAT(Pairs(), ElementsAre("Spare/-", "Bike/-", "Wheel/Wheel.1", "Frame/Frame.1"));
  // Compared in order: the values arrive in the order in which the operation lists the attributes.
  const Values marked{{"isViewToBeUpdated", "1"}, {"duplicationStatus", "0"}};
  EXPECT_EQ(Nav("Bike").Values(), marked);
  EXPECT_EQ(Nav("Wheel").Values(), marked);
  EXPECT_EQ(Nav("Frame").Values(), marked);
  // Outside the expanded subtree, and known only to the second root tree.
  EXPECT_EQ(Nav("Spare").Values(),
            (Values{{"isViewToBeUpdated", "1"}, {"duplicationStatus", "2"}}));
  for (const char* path : {"Bike", "Bike/Wheel.1", "Bike/Frame.1", "Spare"})
    EXPECT_EQ(host.At(path).Redraws(), 1) << path;
  // The single wildcard stands for exactly one call: the list of root trees is fetched once, not
  // once per component.
  EXPECT_THAT(Journal().Containing("GetPLMCopyRoots"), ElementsAre(::testing::_));
  // The count of 4 shows that the components are listed after the walk, since before it there was
  // only Spare.
  EXPECT_THAT(Journal().Containing("GetComponents"),
              ElementsAre("Operation.GetComponents(1) -> 4"));
}

// Reference and instance start with different statuses, 9 and 5, so the result tells which of them
// the walk took.
TEST_F(ExpandHandlerTest, AnExpandedInstanceGivesTheStatusThatTheWalkStartsWith) {
  // Without this the tree below Wheel.1 would not be there, and the walk could not reach Rim.1.
  Navigator().BuildAll(host.At("Bike"));
  Operation().Set(Component("Wheel"), "duplicationStatus", 9);
  Operation().Set(Component("Wheel.1"), "duplicationStatus", 5);
  host.Expand("Bike/Wheel.1");

  // The walk starts at the expanded occurrence, so Bike above it gets no pair.
  EXPECT_THAT(Pairs(), ElementsAre("Spare/-", "Wheel/Wheel.1", "Rim/Rim.1"));
  // The 5 of Wheel.1 goes down to Rim and Rim.1 and also replaces the 9 that Wheel had.
  for (const char* id : {"Wheel", "Wheel.1", "Rim", "Rim.1"})
    EXPECT_EQ(ValueOf(id, "duplicationStatus"), "5") << id;
}

// A fault on Spare's way into the navigator; Bike, the next component,
// takes its values all the same.
struct PushCase {
  const char* name;
  std::function<void(sim::Host&)> fault;
  // What Spare's navigator object holds afterwards; empty where nothing was written.
  Values spareValues;
  // 1 wherever the navigator object was found, even if no value could be written to it; 0 where
  // the push ended before that.
  int spareRedraws;
};

void PrintTo(const PushCase& c, std::ostream* out) { *out << c.name; }

class PushFaultTest : public ExpandHandlerTest, public ::testing::WithParamInterface<PushCase> {};

// Spare's pair stands before Bike's, so the fault is met first, and Bike's values and redraw show
// that the loop went on.
TEST_P(PushFaultTest, WritesWhatItCanAndGoesOnWithTheNextComponent) {
  const PushCase& c = GetParam();
  // The fault is put in after SetUp, so the operation already holds Spare with its two attributes.
  c.fault(host);
  host.Expand("Bike");

  EXPECT_EQ(Nav("Spare").Values(), c.spareValues);
  EXPECT_EQ(host.At("Spare").Redraws(), c.spareRedraws);
  EXPECT_THAT(Nav("Bike").Values(), ::testing::SizeIs(2));
  EXPECT_EQ(host.At("Bike").Redraws(), 1);
}

// The first three cases fail before Spare's navigator object is found, so there is neither a value
// nor a redraw. In the others the object is found and redrawn once, whatever became of the values.
INSTANTIATE_TEST_SUITE_P(
    Cases, PushFaultTest,
    ::testing::Values(
        PushCase{"ReferenceWithoutComponent",
                 [](sim::Host& h) { Find(h, "Spare").Withhold(IID_QUVIPLMComponent); },
                 {},
                 0},
        PushCase{
            "NoIdentificator",
            [](sim::Host& h) { Find(h, "Spare").GiveNull(sim::NullCall::GetAdpIdentificator); },
            {},
            0},
        PushCase{"UnknownToEveryRootTree",
                 [](sim::Host& h) {
                   // Main does not know Spare in any case, so with Other answering null no root
                   // tree is left that could find it.
                   h.GetNavigator().FindTree("Other")->GiveNull(sim::NullCall::FindObject);
                 },
                 {},
                 0},
        PushCase{"NoAttributeWriter",
                 [](sim::Host& h) {
                   // The navigator object itself is found and redrawn; only the interface that
                   // takes the values is withheld.
                   Find(h, "Spare").GetNavObject()->Withhold(IID_QUVIRLKNavObjAttrWrite);
                 },
                 {},
                 1},
        PushCase{"ValueListOneShorter",
                 [](sim::Host& h) {
                   // Lists of unequal length are dropped whole: not even the name that still has a
                   // value is written.
                   h.GetPlm().GetOperation().Faults().ShortenValues(Find(h, "Spare"));
                 },
                 {},
                 1},
        PushCase{"ValueListOneLonger",
                 [](sim::Host& h) {
                   // One value too many has the same effect as one too few, although each name
                   // would have a value.
                   h.GetPlm().GetOperation().Faults().LengthenValues(Find(h, "Spare"));
                 },
                 {},
                 1},
        // Nothing tells misaligned lists: value j goes under name j.
        PushCase{"ValuesMisaligned",
                 [](sim::Host& h) {
                   // Both lists keep the same length, so the comparison of lengths lets them
                   // through, and Spare's 1 and 2 end up under each other's names.
                   h.GetPlm().GetOperation().Faults().MisalignValues(Find(h, "Spare"));
                 },
                 {{"isViewToBeUpdated", "2"}, {"duplicationStatus", "1"}},
                 1},
        PushCase{"NullValueSkipped",
                 [](sim::Host& h) {
                   // Set returns the value it stored, and only that one loses its interface. The
                   // second attribute is still written, so a null value costs just its own entry.
                   h.GetPlm()
                       .GetOperation()
                       .Set(Find(h, "Spare"), "isViewToBeUpdated", 1)
                       .Withhold(IID_QUVIRuxParm);
                 },
                 {{"duplicationStatus", "2"}},
                 1}),
    plmtest::CaseName());

// Wheel is used three times, and in three pairs, between other references;
// Rim, below every wheel, has three occurrences and one pair. A case says
// whether the host hands out one interface pointer per component or a new
// one at each cast.
struct RepeatedCase {
  const char* name;
  // When true, two casts of one component give different pointers, so repeats cannot be found by
  // comparing those pointers.
  bool newPointerAtEachCast;
};

void PrintTo(const RepeatedCase& c, std::ostream* out) { *out << c.name; }

class RepeatedReferenceTest : public ExpandTest,
                              public ::testing::WithParamInterface<RepeatedCase> {
 protected:
  void SetUp() override {
    // Frame.1 stands between Wheel.1 and Wheel.2, so the pairs of Wheel are not all neighbours,
    // and dropping only adjacent repeats would not be enough.
    Start(sim::Structure()
              .Reference("Bike", {{"Wheel.1", "Wheel"},
                                  {"Frame.1", "Frame"},
                                  {"Wheel.2", "Wheel"},
                                  {"Wheel.3", "Wheel"}})
              .Reference("Wheel", {{"Rim.1", "Rim"}})
              .Reference("Rim")
              .Reference("Frame")
              .Reference("Spare")
              .Root("Bike", "Main")
              .Root("Spare", "Other"));
    // Builds the whole tree, so that the walk passes Rim below all three wheels.
    Navigator().BuildAll(host.At("Bike"));
    // Switched on before Spare is added, so the pair made in the set-up is subject to it as well.
    if (GetParam().newPointerAtEachCast)
      for (const char* id : {"Bike", "Wheel", "Wheel.1", "Wheel.2", "Wheel.3", "Rim", "Rim.1",
                             "Frame", "Frame.1", "Spare"})
        Component(id).HandOutNewTies();
    QUVIPLMOperation_var operation(&Operation());
    operation->AddComponent(QUVIPLMComponent_var(&Component("Spare")), nullptr);
    // Only one attribute here, hence the "GetAttributes(Spare) -> 1" and the single value expected
    // below.
    Operation().Set(Component("Spare"), "duplicationStatus", 2);
  }
};

// Both cases expect the same calls and values, so the way the host hands out pointers must not
// show in the push.
TEST_P(RepeatedReferenceTest, PushesEachReferenceOnceInTheOrderOfItsFirstPair) {
  Journal().Enable();
  host.Expand("Bike");

  // Seven pairs for five references. Wheel has a pair for each of its three instances, while
  // Rim/Rim.1 appears once although the walk meets it three times.
  EXPECT_THAT(Pairs(), ElementsAre("Spare/-", "Bike/-", "Wheel/Wheel.1", "Rim/Rim.1",
                                   "Frame/Frame.1", "Wheel/Wheel.2", "Wheel/Wheel.3"));
  // Starts at the first journal line that begins with "Operation.GetComponents" and takes every
  // line after it, so the calls of the walk are left out.
  std::vector<std::string> push;  // from the listing of the components on
  for (const std::string& line : Journal().Lines())
    if (!push.empty() || line.rfind("Operation.GetComponents", 0) == 0) push.push_back(line);
  // One identificator, one lookup and one read of the values per reference.
  const std::vector<std::string> perReference{
      "Spare.GetAdpIdentificator() -> Id(Spare)",
      "Tree(Main).FindObject(Id(Spare)) -> null",
      "Tree(Other).FindObject(Id(Spare)) -> Nav(Spare)",
      "Operation.GetAttributes(Spare) -> 1",
      "Bike.GetAdpIdentificator() -> Id(Bike)",
      "Tree(Main).FindObject(Id(Bike)) -> Nav(Bike)",
      "Operation.GetAttributes(Bike) -> 2",
      "Wheel.GetAdpIdentificator() -> Id(Wheel)",
      "Tree(Main).FindObject(Id(Wheel)) -> Nav(Wheel)",
      "Operation.GetAttributes(Wheel) -> 2",
      "Rim.GetAdpIdentificator() -> Id(Rim)",
      "Tree(Main).FindObject(Id(Rim)) -> Nav(Rim)",
      "Operation.GetAttributes(Rim) -> 2",
      "Frame.GetAdpIdentificator() -> Id(Frame)",
      "Tree(Main).FindObject(Id(Frame)) -> Nav(Frame)",
      "Operation.GetAttributes(Frame) -> 2",
  };
  // Compares the order as well as the calls. Spare takes four lines, as Main is tried before
  // Other; the four references found in Main take three each, which makes 16.
  EXPECT_EQ(With(push, {"GetAdpIdentificator", "FindObject", "GetAttributes"}), perReference);
  // Two writes for the two attributes, where a push for each pair would make six.
  EXPECT_THAT(With(push, {"Nav(Wheel).SetStringValue"}),
              ElementsAre("Nav(Wheel).SetStringValue(isViewToBeUpdated, 1)",
                          "Nav(Wheel).SetStringValue(duplicationStatus, 0)"));
  const Values marked{{"isViewToBeUpdated", "1"}, {"duplicationStatus", "0"}};
  for (const char* id : {"Bike", "Wheel", "Rim", "Frame"})
    EXPECT_EQ(Nav(id).Values(), marked) << id;
  EXPECT_EQ(Nav("Spare").Values(), (Values{{"duplicationStatus", "2"}}));
  // One write per reference still has to redraw each of its occurrences: three for Wheel and three
  // for Rim.
  for (const char* path :
       {"Spare", "Bike", "Bike/Frame.1", "Bike/Wheel.1", "Bike/Wheel.2", "Bike/Wheel.3",
        "Bike/Wheel.1/Rim.1", "Bike/Wheel.2/Rim.1", "Bike/Wheel.3/Rim.1"})
    EXPECT_EQ(host.At(path).Redraws(), 1) << path;
  // Spare, Bike, Frame.1, three wheels and three rims make 9, so nothing beyond the paths above is
  // refreshed.
  EXPECT_THAT(With(push, {"RefreshObject"}), ::testing::SizeIs(9));
  EXPECT_EQ(Plm().CompassRefreshes(), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, RepeatedReferenceTest,
                         ::testing::Values(RepeatedCase{"OnePointerPerComponent", false},
                                           RepeatedCase{"NewPointerAtEachCast", true}),
                         plmtest::CaseName());

}  // namespace
}  // namespace plmtest
