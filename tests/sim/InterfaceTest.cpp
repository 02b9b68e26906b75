// Interface casts: one tie per object and interface (or a new one at each
// query, when asked), sharing the object's count, GetImpl giving the object,
// interfaces that can be withheld; under real lifetimes, tear-offs with a
// count of their own, freed at their last release.
#include <functional>
#include <string>
#include <vector>

#include "PLMCopyBrowseServices.h"
#include "QUVIAdpPLMIdentificator.h"
#include "QUVIAlias.h"
#include "QUVIImmContainedObject.h"
#include "QUVIImmOccurrenceNavigate.h"
#include "QUVIImmReferenceNavigate.h"
#include "QUVIPLMCacheCustomization.h"
#include "QUVIPLMComponent.h"
#include "QUVIPLMNavVisuUpdate.h"
#include "QUVIPLMOperation.h"
#include "QUVIRLKNavObjAttrWrite.h"
#include "QUVIRLKNavTOS.h"
#include "QUVIRuxParm.h"
#include "QUVPLMID.h"
#include "sim/core/Interfaces.h"
#include "support/HostTest.h"

namespace plmtest {
namespace {

// Each interface of the host's table is found by its identifier, which the
// library reads from the contract's globals, and by its name; an
// identifier that differs from a known one in any word has no place.
TEST(InterfaceTableTest, IdentifiersNamesAndPlacesAgree) {
  // One row of the expected table: where the contract's identifier lives, the place it must map
  // to, and the name it must carry.
  struct Known {
    const IID* iid;
    sim::Place place;
    const char* name;
  };
  // Each entry of the .def file becomes one row through SIM_INTERFACE, so an entry X yields
  // {&IID_X, sim::Place::X, "X"}. The lifetime argument is dropped here, since this test is about
  // lookup alone.
  const std::vector<Known> table = {
#define SIM_INTERFACE(name, lifetime) {&IID_##name, sim::Place::name, #name},
#include "sim/core/Interfaces.def"
#undef SIM_INTERFACE
  };
  // An assertion, not an expectation: the loop proves something about the whole table only if it
  // has as many rows as the host counts.
  ASSERT_EQ(table.size(), sim::kInterfaceCount);
  for (const Known& known : table) {
    SCOPED_TRACE(known.name);
    EXPECT_EQ(sim::PlaceOf(*known.iid), known.place);
    EXPECT_STREQ(sim::InterfaceName(*known.iid), known.name);
    const IID* byName = sim::InterfaceByName(known.name);
    ASSERT_NE(byName, nullptr);
    EXPECT_TRUE(*byName == *known.iid);
    // One flipped bit in the last byte, and below it one in Data3, must be enough to lose the
    // place. A lookup that stopped after the first word would still find the interface for both.
    IID lastWord = *known.iid;
    lastWord.Data4[7] ^= 0x40;
    IID middleWord = *known.iid;
    middleWord.Data3 ^= 1;
    EXPECT_EQ(sim::PlaceOf(lastWord), sim::Place::None);
    EXPECT_EQ(sim::PlaceOf(middleWord), sim::Place::None);
  }
  // The host's own object identifier is kept out of the table, so it has no place, and its name
  // falls back to a printable text instead of null.
  EXPECT_EQ(sim::PlaceOf(sim::kHostObjectIid), sim::Place::None);
  EXPECT_EQ(sim::InterfaceByName("QUVINoSuchInterface"), nullptr);
  EXPECT_STREQ(sim::InterfaceName(sim::kHostObjectIid), "unknown interface");
}

// Loads a small structure for the interface tests: Bike, the root, holds Rim.1, an instance of
// Rim. The tests cast Rim as a component and Bike as an occurrence or a navigator object.
class InterfaceTest : public HostTest {
 protected:
  void SetUp() override {
    host.Load(sim::Structure()
                  .Reference("Bike", {{"Rim.1", "Rim"}})
                  .Reference("Rim")
                  .Root("Bike", "Main"));
  }
};

TEST_F(InterfaceTest, KeptLifetimesGiveOneStablePointerPerObjectAndInterface) {
  // Set before the first cast, because the lifetime in force at a query decides whether it yields
  // a kept tie or a tear-off.
  host.SetLifetimes(sim::Lifetimes::Kept);
  sim::Component& rim = Component("Rim");
  void* first = nullptr;
  void* second = nullptr;
  ASSERT_EQ(rim.QueryInterface(IID_QUVIPLMComponent, &first), S_OK);
  auto* component = static_cast<QUVIPLMComponent*>(first);
  ASSERT_EQ(component->QueryInterface(IID_QUVIPLMComponent, &second), S_OK);
  EXPECT_EQ(first, second);
  EXPECT_EQ(component->GetImpl(0), static_cast<QUVBaseUnknown*>(&rim));
  // Three is the host's own reference plus one for each of the two casts, although both gave the
  // same pointer.
  EXPECT_EQ(rim.Count(), 3u) << "the tie shares the object's count";
  void* alias = nullptr;
  ASSERT_EQ(component->QueryInterface(IID_QUVIAlias, &alias), S_OK);
  EXPECT_NE(alias, first);
  EXPECT_EQ(static_cast<QUVIAlias*>(alias)->GetAlias(), QUVUnicodeString("Rim"));
  // The alias cast took a fourth reference on Rim. This gives it back, and the two releases below
  // return those of first and second, from 3 down to 1.
  static_cast<QUVIAlias*>(alias)->Release();
  component->Release();
  component->Release();
  EXPECT_EQ(rim.Count(), 1u);
}

TEST_F(InterfaceTest, ATearOffHasItsOwnCountAndIsFreedAtItsLastRelease) {
  sim::Component& rim = Component("Rim");
  // The graveyard's tally of freed objects keeps growing, so the test compares a difference and
  // does not depend on what was freed before it.
  const long freedBefore = host.GetGraveyard().Freed();
  void* first = nullptr;
  void* second = nullptr;
  ASSERT_EQ(rim.QueryInterface(IID_QUVIPLMComponent, &first), S_OK);
  auto* component = static_cast<QUVIPLMComponent*>(first);
  ASSERT_EQ(component->QueryInterface(IID_QUVIPLMComponent, &second), S_OK);
  EXPECT_NE(first, second) << "each cast makes a tear-off";
  EXPECT_EQ(component->GetImpl(0), static_cast<QUVBaseUnknown*>(&rim));
  EXPECT_EQ(rim.Count(), 1u) << "a tear-off leaves its object's count alone";
  // The count moves from 1 to 2 and back on the tear-off alone. It is not freed, so both tear-offs
  // are still live at the next check.
  EXPECT_EQ(component->AddRef(), 2u);
  EXPECT_EQ(component->Release(), 1u);
  EXPECT_EQ(host.GetGraveyard().Live(), 2u);
  component->Release();
  static_cast<QUVIPLMComponent*>(second)->Release();
  EXPECT_EQ(host.GetGraveyard().Live(), 0u);
  EXPECT_EQ(host.GetGraveyard().Freed() - freedBefore, 2);
  // The occurrence's own interfaces stay ties of the kept object.
  QUVIImmOccurrenceNavigate_var navigate(&host.At("Bike"));
  QUVIImmOccurrenceNavigate_var again(&host.At("Bike"));
  // Even under real lifetimes two casts of the occurrence give one pointer here, unlike the
  // component casts above.
  EXPECT_EQ(navigate.Get(), again.Get());
}

TEST_F(InterfaceTest, IdentificatorsAreMadeForOneCallerAndFreed) {
  sim::Component& rim = Component("Rim");
  QUVIAdpPLMIdentificator* first = nullptr;
  QUVIAdpPLMIdentificator* second = nullptr;
  ASSERT_EQ(rim.GetAdpIdentificator(&first), S_OK);
  // The second route starts from the id value instead of the component. It too must make an
  // identificator of its own and hand over a reference that the caller releases.
  ASSERT_EQ(QUVPLMID::GetAdpIdentificatorFromPLMID(rim.Plmid(), &second), S_OK);
  EXPECT_NE(first->GetImpl(0), second->GetImpl(0)) << "one identificator per caller";
  EXPECT_EQ(sim::LabelOf(first), "Id(Rim)");
  QUVPLMID plmid;
  EXPECT_EQ(QUVPLMID::GetPLMIDFromAdpIdentificator(second, plmid), S_OK);
  EXPECT_EQ(plmid, rim.Plmid());
  first->Release();
  second->Release();
  EXPECT_EQ(host.GetGraveyard().Live(), 0u);
  // What it lacks, those made from it lack.
  rim.GetIdentificator().Withhold(IID_QUVIAdpPLMIdentificator);
  QUVIAdpPLMIdentificator* none = nullptr;
  // Any negative status counts as failure, so the test does not tie itself to one code. The null
  // pointer and the empty graveyard show that the refused call left no identificator behind.
  EXPECT_LT(rim.GetAdpIdentificator(&none), 0);
  EXPECT_EQ(none, nullptr);
  EXPECT_EQ(host.GetGraveyard().Live(), 0u);
}

TEST_F(InterfaceTest, ThePlmServicesJournalWhatTheyAnswer) {
  sim::Component& rim = Component("Rim");
  // The two flags are what IsFolder later writes, 1 and 0. FailsAfterWriting makes it report
  // E_FAIL all the same, so the journal line must show both the values and the failure.
  rim.SetFolder(true, false);
  rim.SetFolderTest(sim::Component::FolderTest::FailsAfterWriting);
  QUVIAdpPLMIdentificator* identificator = nullptr;
  ASSERT_EQ(rim.GetAdpIdentificator(&identificator), S_OK);
  QUVIPLMComponent_var component(&rim);
  // Switched on only now, so that the identificator and the component handle made above leave no
  // lines. Enable(0) below ends the recording before the results are compared.
  Journal().Enable(sim::Journal::Calls | sim::Journal::Lookups);
  QUVPLMID plmid;
  QUVPLMID::GetPLMIDFromAdpIdentificator(identificator, plmid);
  QUVPLMID::GetPLMIDFromAdpIdentificator(nullptr, plmid);
  QUVBoolean first = 0;
  QUVBoolean second = 0;
  PLMCopyBrowseServices::IsFolder(component, first, second);
  Journal().Enable(0);
  EXPECT_THAT(Journal().Lines(),
              ::testing::ElementsAre("QUVPLMID.GetPLMIDFromAdpIdentificator(Id(Rim)) -> Rim",
                                     "QUVPLMID.GetPLMIDFromAdpIdentificator(null) -> E_INVALIDARG",
                                     "PLMCopyBrowseServices.IsFolder(Rim) -> 1,0, E_FAIL"));
  EXPECT_EQ(first, 1);
  // The second call, with a null identificator, was given the same plmid. It still equals Rim's
  // id, so the refused call did not overwrite it.
  EXPECT_EQ(plmid, rim.Plmid());
  identificator->Release();
}

// A GetAdpIdentificator hands out what a query of the identificator would,
// the journal of references and the kept one's switches included.
TEST_F(InterfaceTest, AnIdentificatorIsHandedOutAsItsQueryWould) {
  sim::Component& rim = Component("Rim");
  Journal().Enable(sim::Journal::References);
  QUVIAdpPLMIdentificator* journaled = nullptr;
  ASSERT_EQ(rim.GetAdpIdentificator(&journaled), S_OK);
  // Only lines containing "QueryInterface" are compared, so other reference lines that the call
  // may record do not matter.
  EXPECT_THAT(JournalWith({"QueryInterface"}),
              ::testing::ElementsAre("Id(Rim).QueryInterface(QUVIAdpPLMIdentificator) -> S_OK"));
  journaled->Release();
  Journal().Disable();

  host.SetLifetimes(sim::Lifetimes::Kept);
  QUVIAdpPLMIdentificator* first = nullptr;
  QUVIAdpPLMIdentificator* second = nullptr;
  ASSERT_EQ(rim.GetAdpIdentificator(&first), S_OK);
  ASSERT_EQ(rim.GetAdpIdentificator(&second), S_OK);
  EXPECT_EQ(first, second) << "the one kept";
  // The kept identificator's own reference plus one for each of the two calls: 1 + 2 = 3.
  EXPECT_EQ(rim.GetIdentificator().Count(), 3u);
  first->Release();
  second->Release();
  // With this fault the cast reports S_OK but gives null. GetAdpIdentificator must pass on both as
  // they are, and the count of 1 at the end shows that no reference was taken for a pointer nobody
  // received.
  rim.GetIdentificator().DisagreeOnCast(IID_QUVIAdpPLMIdentificator,
                                        sim::CastFault::SucceedWithNull);
  QUVIAdpPLMIdentificator* none = nullptr;
  EXPECT_EQ(rim.GetAdpIdentificator(&none), S_OK);
  EXPECT_EQ(none, nullptr);
  EXPECT_EQ(rim.GetIdentificator().Count(), 1u);
}

TEST_F(InterfaceTest, AnObjectCanHandOutANewPointerAtEachQuery) {
  host.SetLifetimes(sim::Lifetimes::Kept);  // under real lifetimes a tear-off is new anyway
  sim::Component& rim = Component("Rim");
  // The switch affects later queries only, so it has to come before the two handles are made.
  rim.HandOutNewTies();
  QUVIPLMComponent_var first(&rim);
  QUVIPLMComponent_var second(&rim);
  ASSERT_TRUE(first != nullptr && second != nullptr);
  EXPECT_NE(first.Get(), second.Get());
  EXPECT_EQ(first->GetImpl(0), second->GetImpl(0));
  EXPECT_EQ(second->GetImpl(0), static_cast<QUVBaseUnknown*>(&rim));
  // The host's reference and one for each handle. Different pointers do not mean separate counts:
  // these are still ties, not tear-offs.
  EXPECT_EQ(rim.Count(), 3u) << "both share the object's count";
}

// The occurrence keeps its QUVIImmOccurrenceNavigate inside itself: the
// same pointer at every cast, the object's count, its forwards; a new tie
// at each query when asked, and none when withheld, as for any other tie.
TEST_F(InterfaceTest, AnOccurrenceIsItsOwnNavigationInterface) {
  sim::Occurrence& bike = host.At("Bike");
  QUVIImmOccurrenceNavigate_var first(&bike);
  QUVIImmOccurrenceNavigate_var second(&bike);
  ASSERT_TRUE(first != nullptr);
  EXPECT_EQ(first.Get(), second.Get());
  EXPECT_EQ(static_cast<QUVBaseUnknown*>(first.Get()), static_cast<QUVBaseUnknown*>(&bike))
      << "an occurrence is its own navigation interface";
  EXPECT_EQ(first->GetImpl(0), static_cast<QUVBaseUnknown*>(&bike));
  EXPECT_EQ(bike.Count(), 3u) << "one count for both";
  QUVBaseUnknown* reference = nullptr;
  ASSERT_EQ(first->GetReference(&reference), S_OK);
  EXPECT_EQ(sim::LabelOf(reference), "Bike");
  // GetReference hands its caller a counted pointer, and since it is held raw here, no handle
  // would release it.
  reference->Release();

  bike.HandOutNewTies();
  QUVIImmOccurrenceNavigate_var fresh(&bike);
  ASSERT_TRUE(fresh != nullptr);
  EXPECT_NE(fresh.Get(), first.Get());
  EXPECT_EQ(fresh->GetImpl(0), static_cast<QUVBaseUnknown*>(&bike));
  // The host's reference, first, second and fresh. The new tie counts on the occurrence just as
  // the built-in interface does.
  EXPECT_EQ(bike.Count(), 4u);
  bike.HandOutNewTies(false);

  // Withholding refuses new casts only. The three handles above stay valid and release their
  // references as usual when the test ends.
  bike.Withhold(IID_QUVIImmOccurrenceNavigate);
  EXPECT_TRUE(QUVIImmOccurrenceNavigate_var(&bike) == nullptr);
  EXPECT_FALSE(bike.Offers(IID_QUVIImmOccurrenceNavigate));
  bike.Withhold(IID_QUVIImmOccurrenceNavigate, false);
  EXPECT_TRUE(bike.Offers(IID_QUVIImmOccurrenceNavigate));
}

TEST_F(InterfaceTest, WithheldInterfaceGivesANullHandleAndNoReference) {
  sim::Component& rim = Component("Rim");
  rim.Withhold(IID_QUVIPLMComponent);
  QUVIPLMComponent_var component(&rim);
  EXPECT_TRUE(!component);
  EXPECT_EQ(rim.Count(), 1u);
  rim.Withhold(IID_QUVIPLMComponent, false);
  // Assigning an object to a handle queries it again, so the same handle that was null becomes
  // usable once the interface is offered.
  component = &rim;
  EXPECT_TRUE(component != nullptr);
}

TEST_F(InterfaceTest, QueryByNameAndIsAKindOf) {
  void* out = nullptr;
  ASSERT_EQ(host.At("Bike").QueryInterface("QUVIImmOccurrenceNavigate", &out), S_OK);
  auto* occurrence = static_cast<QUVIImmOccurrenceNavigate*>(out);
  EXPECT_TRUE(occurrence->IsAKindOf("QUVBaseUnknown"));
  EXPECT_FALSE(occurrence->IsAKindOf("QUVNotification"));
  // Here out still holds the pointer from the first query, so finding null afterwards proves that
  // a failed query overwrites it. The earlier pointer survives in occurrence, which is released
  // last.
  EXPECT_EQ(host.At("Bike").QueryInterface("NoSuchInterface", &out), E_NOINTERFACE);
  EXPECT_EQ(out, nullptr);
  occurrence->Release();
}

TEST_F(InterfaceTest, HandlesHoldOneReferenceAndCastBetweenInterfaces) {
  sim::Occurrence& bike = host.At("Bike");
  {
    QUVBaseUnknown_var object(&bike);
    QUVIImmOccurrenceNavigate_var occurrence(object);
    // The copy is what is counted: it holds a reference of its own.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    QUVIImmOccurrenceNavigate_var copy(occurrence);
    // The host's reference plus object, occurrence and copy: 1 + 3 = 4.
    EXPECT_EQ(bike.Count(), 4u);
    EXPECT_EQ(copy.Get(), occurrence.Get());
    QUVIPLMComponent_var none(occurrence);  // an occurrence is no component
    EXPECT_TRUE(none == nullptr);
  }
  // The inner block has ended, so the destructors of its handles have run and only the host's
  // reference is left.
  EXPECT_EQ(bike.Count(), 1u);
}

TEST_F(InterfaceTest, AnyObjectHandleCastsToTheObjectItself) {
  sim::Component& rim = Component("Rim");
  QUVIPLMComponent_var component(&rim);  // a tear-off
  // Enabled after the tear-off is made, so the journal shows just the cast to QUVBaseUnknown. It
  // is recorded on Rim, not on the tear-off it was asked through.
  Journal().Enable(sim::Journal::References);
  QUVBaseUnknown_var object(component.Get());
  EXPECT_EQ(static_cast<QUVBaseUnknown*>(object), static_cast<QUVBaseUnknown*>(&rim));
  EXPECT_THAT(
      Journal().Lines(),
      ::testing::ElementsAre("Rim.QueryInterface(QUVBaseUnknown) -> S_OK", "Rim.AddRef() -> 2"));
  component = static_cast<QUVBaseUnknown*>(nullptr);  // frees the tear-off
  EXPECT_EQ(rim.Count(), 2u) << "the handle's reference is the object's";

  // A cast that fails makes a null handle, and what it handed out goes back.
  rim.DisagreeOnCast(IID_QUVBaseUnknown, sim::CastFault::FailWithPointer);
  QUVBaseUnknown_var refused(&rim);
  EXPECT_TRUE(!refused);
  // Until here object holds Rim at a count of 2. The assignment casts again, fails because of the
  // fault, and must still drop the old reference, which brings the count to 1.
  object = &rim;
  EXPECT_TRUE(!object);
  EXPECT_EQ(rim.Count(), 1u);
}

// Each class makes its tear-offs without the search while casts are plain:
// through the object, its ties and the host's own query alike, and each
// switch still takes the long way.
TEST_F(InterfaceTest, TearOffsOfEveryClassFollowTheSwitches) {
  // NewTearOff means two queries give two pointers and leave the object's count alone. KeptTie
  // means they give one pointer and add two to that count. Null means neither query gives
  // anything.
  enum Expected { NewTearOff, KeptTie, Null };
  struct Switch {
    const char* name;
    std::function<void(sim::HostObject&, const IID&)> set;
    HRESULT status;
    Expected expected;
    // How many journal lines naming the query a round must leave: two with the journal of
    // references on, one for each way of asking, and none otherwise.
    std::size_t queryLines;
  };
  const std::vector<Switch> switches = {
      {"plain", [](sim::HostObject&, const IID&) {}, S_OK, NewTearOff, 0},
      {"withheld", [](sim::HostObject& o, const IID& iid) { o.Withhold(iid); }, E_NOINTERFACE, Null,
       0},
      {"cast fault",
       [](sim::HostObject& o, const IID& iid) {
         o.DisagreeOnCast(iid, sim::CastFault::SucceedWithNull);
       },
       S_OK, Null, 0},
      {"journal of references",
       [this](sim::HostObject&, const IID&) { Journal().Enable(sim::Journal::References); }, S_OK,
       NewTearOff, 2},
      {"kept lifetimes",
       [this](sim::HostObject&, const IID&) { host.SetLifetimes(sim::Lifetimes::Kept); }, S_OK,
       KeptTie, 0},
  };
  sim::Occurrence& bike = host.At("Bike");
  // Has to outlive the loops, because a target below keeps its raw pointer. Its reference is part
  // of the count read for Bike in each round.
  QUVIImmOccurrenceNavigate_var navigate(&bike);  // a tie of the occurrence
  sim::NavObject& nav = Nav("Bike");
  sim::Component& rim = Component("Rim");
  struct Target {
    sim::HostObject& object;
    QUVBaseUnknown* castFrom;  // the object, or a tie of it
    const IID& iid;
    std::string label;
  };
  const std::vector<Target> targets = {
      {rim, &rim, IID_QUVIPLMComponent, "QUVIPLMComponent(Rim)"},
      {bike, navigate.Get(), IID_QUVIPLMCacheCustomization, "QUVIPLMCacheCustomization(Occ(Bike))"},
      {bike, &bike, IID_QUVIPLMNavVisuUpdate, "QUVIPLMNavVisuUpdate(Occ(Bike))"},
      {nav, &nav, IID_QUVIRLKNavObjAttrWrite, "QUVIRLKNavObjAttrWrite(Nav(Bike))"},
  };
  for (const Target& target : targets) {
    for (const Switch& s : switches) {
      SCOPED_TRACE(target.label + ", " + s.name);
      // Read anew in each round, since the targets start from different counts. Rim goes from 1 to
      // 3 with kept ties, while Bike, also held by navigate, goes from 2 to 4.
      const ULONG count = target.object.Count();
      s.set(target.object, target.iid);
      void* first = nullptr;
      void* second = nullptr;
      // The first query goes through the object or its tie, the second straight to the host's own
      // Query. Both must follow the switch in the same way.
      EXPECT_EQ(target.castFrom->QueryInterface(target.iid, &first), s.status);
      target.object.Query(target.iid, &second);
      if (s.expected == Null) {
        EXPECT_EQ(first, nullptr);
        EXPECT_EQ(second, nullptr);
        EXPECT_EQ(target.object.Count(), count);
      } else {
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        auto* pointer = static_cast<QUVBaseUnknown*>(first);
        EXPECT_EQ(pointer->GetImpl(0), target.object.Self());
        EXPECT_EQ(first == second, s.expected == KeptTie);
        EXPECT_EQ(target.object.Count(), s.expected == KeptTie ? count + 2 : count);
        static_cast<QUVBaseUnknown*>(second)->Release();
        pointer->Release();
        // Only a tear-off may be released once more. On a kept tie the extra release would come
        // off the object's shared count and take a reference that belongs to someone else.
        if (s.expected == NewTearOff) {
          pointer->Release();  // once too often: the audit names the tear-off
          EXPECT_THAT(host.GetAudit().Reports(),
                      ::testing::ElementsAre("released once too often: " + target.label));
          // Emptied so that the next round's exact comparison sees its own report only.
          host.GetAudit().Clear();
        }
      }
      EXPECT_EQ(JournalWith({std::string("QueryInterface(") + sim::InterfaceName(target.iid) + ")"})
                    .size(),
                s.queryLines);
      EXPECT_EQ(host.GetGraveyard().Live(), 0u);
      // Undoes every switch, whichever one this round set, so that the next round starts from
      // plain casts under real lifetimes with an empty journal.
      Journal().Disable();
      Journal().Clear();
      host.SetLifetimes(sim::Lifetimes::Real);
      target.object.Withhold(target.iid, false);
      target.object.DisagreeOnCast(target.iid, sim::CastFault::None);
    }
  }
}

// An occurrence hands out itself and its navigation the short way while
// casts are plain; the journal of references, a cast fault and a null out
// still take the general cast, as does an interface it has no short way to.
TEST_F(InterfaceTest, AnOccurrencesShortCastsFollowTheSwitches) {
  sim::Occurrence& bike = host.At("Bike");
  QUVIImmOccurrenceNavigate_var navigate(&bike);  // a tie of the occurrence
  for (const IID* iid : {&IID_QUVBaseUnknown, &IID_QUVIImmOccurrenceNavigate}) {
    const std::string name = sim::InterfaceName(*iid);
    SCOPED_TRACE(name);
    // A null out pointer is refused with a status and must not be written through, on the short
    // way as well.
    EXPECT_EQ(navigate->QueryInterface(*iid, nullptr), E_INVALIDARG);

    Journal().Enable(sim::Journal::References);
    void* out = nullptr;
    ASSERT_EQ(navigate->QueryInterface(*iid, &out), S_OK);
    EXPECT_THAT(Journal().Lines(),
                ::testing::ElementsAre("Occ(Bike).QueryInterface(" + name + ") -> S_OK",
                                       "Occ(Bike).AddRef() -> 3"));
    static_cast<QUVBaseUnknown*>(out)->Release();
    Journal().Disable();
    Journal().Clear();

    bike.DisagreeOnCast(*iid, sim::CastFault::SucceedWithNull);
    // Preset to something other than null, so that the null found after the cast must have been
    // written by it.
    out = &bike;
    EXPECT_EQ(navigate->QueryInterface(*iid, &out), S_OK);
    EXPECT_EQ(out, nullptr);
    bike.DisagreeOnCast(*iid, sim::CastFault::None);
    // The host's reference and navigate. The second interface starts from the same count, which is
    // why "-> 3" is right in both rounds.
    EXPECT_EQ(bike.Count(), 2u);
  }
  void* contained = nullptr;
  ASSERT_EQ(navigate->QueryInterface(IID_QUVIImmContainedObject, &contained), S_OK);
  EXPECT_EQ(static_cast<QUVBaseUnknown*>(contained)->GetImpl(0), bike.Self());
  static_cast<QUVBaseUnknown*>(contained)->Release();
  EXPECT_EQ(bike.Count(), 2u);
}

TEST_F(InterfaceTest, UsingANullHandleIsFatal) {
  QUVIPLMComponent_var component;
  // The handle's arrow operator stops the program before GetAdpIdentificator is entered, so the
  // null argument plays no part. EXPECT_DEATH runs the statement in a child process, and the test
  // itself carries on.
  EXPECT_DEATH(component->GetAdpIdentificator(nullptr), "null QUVIPLMComponent_var");
}

}  // namespace
}  // namespace plmtest
