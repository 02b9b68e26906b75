// The navigator builds children at the first expand, keeps one navigator
// object per reference and finds it in the trees that show it.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "QUVIAdpPLMIdentificator.h"
#include "QUVIImmOccurrenceNavigate.h"
#include "QUVIImmReferenceNavigate.h"
#include "QUVIPLMComponent.h"
#include "QUVIRLKNavObjAttrWrite.h"
#include "QUVIRLKNavTOS.h"
#include "support/HostTest.h"

namespace plmtest {
namespace {

// Tests how the navigator of a simulated host turns a loaded structure into occurrences, navigator
// objects and trees. The fixture loads two small roots; a test expands occurrences or builds them
// all, then reads the result through the same interfaces that the library calls, or through the
// host's own objects. Order matters throughout: children, and the navigator objects reached
// through them, can be found only after an expand. Pointers handed out by the interfaces carry a
// reference that the test gives back. The depth and numbering tests create their own host, because
// they need another structure or a host that dies.
class NavigatorTest : public HostTest {
 protected:
  // Bike shows Wheel twice and each Wheel shows one Rim, so a full build of Bike gives 1 + 2 + 2 =
  // 5 occurrences. Spare reaches the same Rim from another tree, which lets tests tell what
  // belongs to a reference from what belongs to a tree.
  void SetUp() override {
    host.Load(sim::Structure()
                  .Reference("Bike", {{"Wheel.1", "Wheel"}, {"Wheel.2", "Wheel"}})
                  .Reference("Wheel", {{"Rim.1", "Rim"}})
                  .Reference("Rim")
                  .Reference("Spare", {{"Rim.9", "Rim"}})
                  .Root("Bike", "Main")
                  .Root("Spare", "Other"));
  }
  // What the tree finds for the component's identificator.
  std::string FindIn(const std::string& tree, const std::string& componentId) {
    // The component gives its identificator, the tree looks that up, and the answer comes back as
    // a label. The identificator and the object found each carry a reference to release. The label
    // is read before the object is released, and a lookup that finds nothing gives "null".
    QUVIRLKNavTOS_var tos(Navigator().FindTree(tree));
    QUVIAdpPLMIdentificator* id = nullptr;
    QUVIPLMComponent_var(&Component(componentId))->GetAdpIdentificator(&id);
    QUVBaseUnknown* found = nullptr;
    tos->FindObject(id, &found);
    id->Release();
    std::string label = sim::LabelOf(found);
    if (found) found->Release();
    return label;
  }
};

TEST_F(NavigatorTest, ChildrenExistFromTheFirstExpand) {
  QUVIImmOccurrenceNavigate_var bike(&host.At("Bike"));
  QUVListValQUVBaseUnknown_var before;
  // The root occurrence exists from the load on, but it has no children until it is expanded.
  bike->GetChildObjects(before, 0);
  EXPECT_EQ(before.Size(), 0);
  host.Expand("Bike");
  host.Expand("Bike");  // built once only
  QUVListValQUVBaseUnknown_var after;
  bike->GetChildObjects(after, 0);
  ASSERT_EQ(after.Size(), 2);
  EXPECT_EQ(sim::LabelOf(after[2]), "Occ(Bike/Wheel.2)");
  // An expand builds one level: the wheels are there, while the rim below the first one is not.
  EXPECT_EQ(host.Find("Bike/Wheel.1/Rim.1"), nullptr);
}

TEST_F(NavigatorTest, BuildAllBuildsEveryLevelBelowWhatWasBuiltBefore) {
  host.Expand("Bike");
  host.Expand("Bike/Wheel.1");  // built before, its rim not yet
  // The build starts at an occurrence whose children exist already and has to go on through them:
  // Wheel.1 was expanded by hand, Wheel.2 was not, and neither rim has been built itself.
  Navigator().BuildAll(host.At("Bike"));
  for (const char* path :
       {"Bike", "Bike/Wheel.1", "Bike/Wheel.1/Rim.1", "Bike/Wheel.2", "Bike/Wheel.2/Rim.1"}) {
    ASSERT_NE(host.Find(path), nullptr) << path;
    // A rim has no children, yet it counts as built once the build has passed it.
    EXPECT_TRUE(host.Find(path)->Built()) << path;
  }
  EXPECT_EQ(host.At("Bike/Wheel.1").Children().size(), 1U) << "built once";
  // Five occurrences under Bike, and the root Spare, which exists unexpanded since the load.
  EXPECT_EQ(Navigator().OccurrenceCount(), 6U);
  EXPECT_FALSE(host.At("Spare").Built()) << "another root is left as it was";
}

// The expands run in an order that differs from the structure's: Wheel.2 comes before Wheel.1,
// with Spare between them. A list sorted by path or by structure would therefore fail here.
TEST_F(NavigatorTest, OneNavigatorObjectPerReferenceWithEveryOccurrenceInBuildOrder) {
  host.Expand("Bike");
  host.Expand("Bike/Wheel.2");
  host.Expand("Spare");
  host.Expand("Bike/Wheel.1");
  QUVIImmReferenceNavigate_var rim(&Nav("Rim"));
  QUVListPtrQUVIImmOccurrenceNavigate occurrences(0);
  rim->GetOccurrences(occurrences);
  std::vector<std::string> labels;
  for (int i = 1; i <= occurrences.Size(); ++i) {
    labels.push_back(sim::LabelOf(occurrences[i]));
    // The pointer list does not release its entries, so the reference that came with each
    // occurrence is given back by hand, after its label is read.
    occurrences[i]->Release();
  }
  EXPECT_THAT(labels, ::testing::ElementsAre("Occ(Bike/Wheel.2/Rim.1)", "Occ(Spare/Rim.9)",
                                             "Occ(Bike/Wheel.1/Rim.1)"));
}

TEST_F(NavigatorTest, ATreeKnowsTheReferencesBuiltInIt) {
  EXPECT_EQ(FindIn("Main", "Bike"), "Nav(Bike)");
  EXPECT_EQ(FindIn("Main", "Rim"), "null");  // not built yet
  host.Expand("Spare");
  // Expanding Spare creates the one navigator object of Rim, but only the tree Other shows it.
  // Main must not find it merely because it exists elsewhere.
  EXPECT_EQ(FindIn("Main", "Rim"), "null");
  EXPECT_EQ(FindIn("Other", "Rim"), "Nav(Rim)");
  EXPECT_EQ(FindIn("Other", "Rim.9"), "null");  // an instance has no navigator object
}

TEST_F(NavigatorTest, FatherAndInstanceOfABuiltOccurrence) {
  host.Expand("Bike");
  QUVIImmOccurrenceNavigate_var wheel(&host.At("Bike/Wheel.1"));
  QUVIImmOccurrenceNavigate* father = nullptr;
  QUVBaseUnknown* instance = nullptr;
  wheel->GetFather(&father);
  wheel->GetInstance(&instance);
  EXPECT_EQ(sim::LabelOf(father), "Occ(Bike)");
  EXPECT_EQ(sim::LabelOf(instance), "Wheel.1");
  // Bike is a root, so asking for its father gives null, and there is nothing to release.
  QUVIImmOccurrenceNavigate* none = nullptr;
  father->GetFather(&none);
  EXPECT_EQ(none, nullptr);
  father->Release();
  instance->Release();
}

TEST_F(NavigatorTest, AnObjectsOccurrencesKeepTheirOrderAsTheListGrows) {
  // The first entry is kept in place, the others on the heap: entries put
  // before, between and after, past each growth of the room.
  host.Expand("Bike");
  host.Expand("Bike/Wheel.1");
  host.Expand("Bike/Wheel.2");
  host.Expand("Spare");
  sim::Occurrence* rim1 = &host.At("Bike/Wheel.1/Rim.1");
  sim::Occurrence* rim2 = &host.At("Bike/Wheel.2/Rim.1");
  sim::Occurrence* rim9 = &host.At("Spare/Rim.9");
  sim::OccurrenceList& list = Nav("Rim").Occurrences();
  // The rims were built in the order Wheel.1, Wheel.2, Spare, and the list of their common
  // reference keeps that order.
  ASSERT_EQ(std::vector<sim::Occurrence*>(list.begin(), list.end()),
            (std::vector<sim::Occurrence*>{rim1, rim2, rim9}));
  sim::OccurrenceList fresh;
  EXPECT_TRUE(fresh.empty());
  // Traced: [rim2], then [rim1, rim2], then [rim1, rim2, null], then [rim1, rim9, rim2, null], and
  // at last rim1 once more at the end. Null and a repeated occurrence are entries like others.
  fresh.push_back(rim2);
  EXPECT_EQ(*fresh.insert(fresh.begin(), rim1), rim1);
  fresh.insert(fresh.end(), nullptr);
  fresh.insert(fresh.begin() + 1, rim9);
  fresh.push_back(rim1);
  EXPECT_EQ(std::vector<sim::Occurrence*>(fresh.begin(), fresh.end()),
            (std::vector<sim::Occurrence*>{rim1, rim9, rim2, nullptr, rim1}));
  EXPECT_EQ(fresh.size(), 5u);
  // This list is indexed from 0, unlike the library's lists, which start at 1.
  EXPECT_EQ(fresh[2], rim2);
}

TEST_F(NavigatorTest, TextsOfEveryLengthAreKeptAndOverwritten) {
  // In place up to 15 bytes, on the heap beyond; each name written over
  // with a text of the other kind, on enough names that the texts beyond
  // the first two move as their list grows.
  const std::vector<std::string> texts = {"", "7", std::string(15, 'a'), std::string(16, 'b'),
                                          std::string(40, 'c')};
  QUVIRLKNavObjAttrWrite_var bike(&Nav("Bike"));
  ASSERT_TRUE(bike != nullptr);
  constexpr std::size_t kNames = 12;
  const auto name = [](std::size_t i) { return "n" + std::to_string(i); };
  // Each round shifts the texts by one name. Name 0 takes lengths 0, 1, 15, 16 and 40 in turn,
  // while name 1 ends with 40 and then 0, so texts move from in place to the heap and back.
  const auto text = [&](std::size_t i, std::size_t round) {
    return texts[(i + round) % texts.size()];
  };
  // The rounds are the outer loop, so all twelve names exist before the first one is overwritten.
  for (std::size_t round = 0; round < texts.size(); ++round)
    for (std::size_t i = 0; i < kNames; ++i)
      bike->SetStringValue(name(i).c_str(), text(i, round).c_str());
  const auto values = Nav("Bike").Values();
  // Sixty writes leave twelve values: writing a name again replaces its text and keeps its place
  // in the order.
  ASSERT_EQ(values.size(), kNames);
  for (std::size_t i = 0; i < kNames; ++i) {
    const std::string last = text(i, texts.size() - 1);
    EXPECT_EQ(values[i], std::make_pair(name(i), last));
    EXPECT_EQ(Nav("Bike").Value(name(i)), last) << name(i);
  }
}

// The host hands out an occurrence's QUVIImmOccurrenceNavigate itself, in
// its children's, its reference's and its children's father lists, and its
// object in its father's child objects; the library casts it. Each is a
// query of the occurrence, with the occurrence's switches.
TEST_F(NavigatorTest, HandOutsAndCastsOfAnOccurrenceFollowItsSwitches) {
  // KeptTie means the same pointer as the one queried before any switch was set, NewTie another
  // pointer that still leads to the occurrence, and Null no pointer at all.
  enum Expected { KeptTie, NewTie, Null };
  struct Case {
    const char* name;
    std::function<void(sim::Occurrence&)> set;
    Expected navigate;
    bool object;  // the child object is the occurrence, not null
    // The number of journal lines expected for queries of the wheel. Only the last case turns the
    // journal of references on: there it shows four for the interface, one per way of getting it,
    // and one for the object, from the child objects.
    std::size_t navigateQueries;
    std::size_t objectQueries;
  };
  const std::vector<Case> cases = {
      {"plain", [](sim::Occurrence&) {}, KeptTie, true, 0, 0},
      {"withheld", [](sim::Occurrence& o) { o.Withhold(IID_QUVIImmOccurrenceNavigate); }, Null,
       true, 0, 0},
      {"new ties", [](sim::Occurrence& o) { o.HandOutNewTies(); }, NewTie, true, 0, 0},
      {"cast fault",
       [](sim::Occurrence& o) {
         o.DisagreeOnCast(IID_QUVIImmOccurrenceNavigate, sim::CastFault::SucceedWithNull);
       },
       Null, true, 0, 0},
      {"cast fault of the object",
       [](sim::Occurrence& o) {
         o.DisagreeOnCast(IID_QUVBaseUnknown, sim::CastFault::SucceedWithNull);
       },
       KeptTie, false, 0, 0},
      {"journal of references",
       [this](sim::Occurrence&) { Journal().Enable(sim::Journal::References); }, KeptTie, true, 4,
       1},
  };
  host.Expand("Bike");
  host.Expand("Bike/Wheel.1");
  sim::Occurrence& wheel = host.At("Bike/Wheel.1");
  QUVIImmOccurrenceNavigate_var bike(&host.At("Bike"));
  QUVIImmOccurrenceNavigate_var rim(&host.At("Bike/Wheel.1/Rim.1"));
  QUVIImmReferenceNavigate_var wheels(&Nav("Wheel"));
  // The reference is given back at once, since the pointer serves only for comparing addresses in
  // the cases below.
  QUVIImmOccurrenceNavigate* kept = nullptr;
  wheel.Query(IID_QUVIImmOccurrenceNavigate, reinterpret_cast<void**>(&kept));
  ASSERT_NE(kept, nullptr);
  kept->Release();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The switch is set before anything is handed out, and on Wheel.1 alone; Wheel.2 stays plain
    // in all cases.
    c.set(wheel);
    QUVListPtrQUVIImmOccurrenceNavigate children(0);
    bike->GetChildOccurrences(children, 0);
    QUVListPtrQUVIImmOccurrenceNavigate occurrences(0);
    wheels->GetOccurrences(occurrences);
    QUVIImmOccurrenceNavigate* father = nullptr;
    rim->GetFather(&father);
    QUVIImmOccurrenceNavigate* cast = nullptr;
    static_cast<QUVBaseUnknown&>(wheel).QueryInterface(IID_QUVIImmOccurrenceNavigate,
                                                       reinterpret_cast<void**>(&cast));
    {
      QUVListValQUVBaseUnknown_var objects;
      bike->GetChildObjects(objects, 0);
      // The size stays 2 even where the cast of the object gives null: the entry is kept as null,
      // so the second wheel does not move up to index 1.
      ASSERT_EQ(objects.Size(), 2);
      EXPECT_EQ(objects[1] == static_cast<QUVBaseUnknown*>(&wheel), c.object);
      EXPECT_EQ(objects[1] == nullptr, !c.object);
    }
    ASSERT_EQ(children.Size(), 2);
    ASSERT_EQ(occurrences.Size(), 2);
    // The same occurrence reached in four ways. Wheel.1 is entry 1 in both lists because it is
    // Bike's first child and was built first.
    const std::vector<QUVIImmOccurrenceNavigate*> givens = {children[1], occurrences[1], father,
                                                            cast};
    for (QUVIImmOccurrenceNavigate* given : givens) {
      if (c.navigate == Null) {
        EXPECT_EQ(given, nullptr);
        continue;
      }
      ASSERT_NE(given, nullptr);
      EXPECT_EQ(given == kept, c.navigate == KeptTie);
      // A new tie has another address, but its implementation is still the wheel.
      EXPECT_EQ(given->GetImpl(0), static_cast<QUVBaseUnknown*>(&wheel));
    }
    EXPECT_EQ(JournalWith({"Occ(Bike/Wheel.1).QueryInterface(QUVIImmOccurrenceNavigate)"}).size(),
              c.navigateQueries);
    EXPECT_EQ(JournalWith({"Occ(Bike/Wheel.1).QueryInterface(QUVBaseUnknown)"}).size(),
              c.objectQueries);
    for (QUVIImmOccurrenceNavigate* given : givens)
      if (given) given->Release();
    // The second entries belong to Wheel.2, which no switch touches, so they are not null and need
    // no check before the release.
    children[2]->Release();
    occurrences[2]->Release();
    // The cases share one wheel, so each must leave it plain, and the journal off and empty, for
    // the next one's counts to hold.
    Journal().Disable();
    Journal().Clear();
    wheel.Withhold(IID_QUVIImmOccurrenceNavigate, false);
    wheel.HandOutNewTies(false);
    wheel.DisagreeOnCast(IID_QUVIImmOccurrenceNavigate, sim::CastFault::None);
    wheel.DisagreeOnCast(IID_QUVBaseUnknown, sim::CastFault::None);
  }
}

// The casts of every push to a navigator object's QUVIImmReferenceNavigate
// and to a tree's QUVIRLKNavTOS, both ties in place, and to either object,
// under each switch of the object.
TEST_F(NavigatorTest, CastsOfNavigatorObjectsAndTreesFollowTheirSwitches) {
  enum Expected { KeptTie, NewTie, Null };
  struct Switch {
    const char* name;
    // The identifier is a parameter because the same switch is set twice: first for the target's
    // interface, then for the object's own identifier.
    std::function<void(sim::HostObject&, const IID&)> set;
    Expected expected;
    std::size_t queryLines;
    bool objectNull;  // the same switch on the object's own identifier nulls a cast to it
  };
  const std::vector<Switch> switches = {
      {"plain", [](sim::HostObject&, const IID&) {}, KeptTie, 0, false},
      {"withheld", [](sim::HostObject& o, const IID& iid) { o.Withhold(iid); }, Null, 0, false},
      {"new ties", [](sim::HostObject& o, const IID&) { o.HandOutNewTies(); }, NewTie, 0, false},
      {"cast fault",
       [](sim::HostObject& o, const IID& iid) {
         o.DisagreeOnCast(iid, sim::CastFault::SucceedWithNull);
       },
       Null, 0, true},
      {"journal of references",
       [this](sim::HostObject&, const IID&) { Journal().Enable(sim::Journal::References); },
       KeptTie, 1, false},
  };
  // The members object and self are the same thing seen through two types: the first takes the
  // switches, the second is what a cast is called on.
  struct Target {
    sim::HostObject& object;
    QUVBaseUnknown* self;
    const IID& iid;
    std::string line;
  };
  host.Expand("Bike");
  sim::NavObject& wheel = Nav("Wheel");
  sim::StructureTree& main = *Navigator().FindTree("Main");
  const std::vector<Target> targets = {
      {wheel, &wheel, IID_QUVIImmReferenceNavigate,
       "Nav(Wheel).QueryInterface(QUVIImmReferenceNavigate)"},
      {main, &main, IID_QUVIRLKNavTOS, "Tree(Main).QueryInterface(QUVIRLKNavTOS)"},
  };
  for (const Target& target : targets) {
    void* kept = nullptr;
    target.object.Query(target.iid, &kept);
    ASSERT_NE(kept, nullptr);
    // The reference from the query is given back through the object itself; from here on the kept
    // pointer is only compared.
    target.self->Release();
    for (const Switch& s : switches) {
      SCOPED_TRACE(target.line + ", " + s.name);
      s.set(target.object, target.iid);
      void* given = nullptr;
      target.self->QueryInterface(target.iid, &given);
      // The two targets hand out different interfaces, so the result is read as their common base,
      // on which GetImpl and Release can be called for either.
      auto* pointer = static_cast<QUVBaseUnknown*>(given);
      if (s.expected == Null) {
        EXPECT_EQ(pointer, nullptr);
      } else {
        ASSERT_NE(pointer, nullptr);
        EXPECT_EQ(given == kept, s.expected == KeptTie);
        EXPECT_EQ(pointer->GetImpl(0), target.self);
        pointer->Release();
      }
      EXPECT_EQ(JournalWith({target.line}).size(), s.queryLines);
      s.set(target.object, IID_QUVBaseUnknown);
      // Building the handle casts the object to its own identifier, so under a cast fault the
      // handle is null although the pointer given to it is not.
      QUVBaseUnknown_var object(target.self);
      EXPECT_EQ(object == nullptr, s.objectNull);
      Journal().Disable();
      Journal().Clear();
      target.object.Withhold(target.iid, false);
      target.object.HandOutNewTies(false);
      target.object.DisagreeOnCast(target.iid, sim::CastFault::None);
      target.object.DisagreeOnCast(IID_QUVBaseUnknown, sim::CastFault::None);
    }
  }
}

TEST(NavigatorDeepTest, BuildsAndNamesADeepChainWithoutRecursion) {
  sim::Host host;
  sim::Structure structure;
  // Deep enough that a build calling itself once per level could run out of stack.
  const int depth = 100000;
  for (int level = 0; level < depth; ++level) {
    const std::string next = "R" + std::to_string(level + 1);
    // The last reference gets no child, which ends the chain. With a depth of 3 it would be R0,
    // R1, R2, joined by the instances I1 and I2.
    if (level + 1 < depth)
      structure.Reference("R" + std::to_string(level), {{"I" + std::to_string(level + 1), next}});
    else
      structure.Reference("R" + std::to_string(level));
  }
  structure.Root("R0", "Main");
  host.Load(structure);
  host.GetNavigator().BuildAll(host.At("R0"));
  // One occurrence per reference, the root included.
  EXPECT_EQ(host.GetNavigator().OccurrenceCount(), static_cast<std::size_t>(depth));
}

// The navigator numbers its occurrences in the order of their building, for
// the tree views' state; the numbers end before they would wrap, and the
// occurrence past the last one is a fatal error rather than a number that
// two occurrences share.
TEST(NavigatorNumbersTest, OccurrencesTakeNumbersUpToTheLastAndNoFurther) {
  const auto load = [](sim::Host& host) {
    host.Load(sim::Structure()
                  .Reference("Bike", {{"Rim.1", "Rim"}, {"Rim.2", "Rim"}})
                  .Reference("Rim")
                  .Root("Bike", "Main"));
  };
  {
    sim::Host host;
    load(host);
    // The root took number 0 during the load, so the new start applies only to what is built
    // afterwards.
    host.GetNavigator().NumberFrom(0xfffffffdu);
    host.Expand("Bike");
    EXPECT_EQ(host.At("Bike").Number(), 0u);
    EXPECT_EQ(host.At("Bike/Rim.1").Number(), 0xfffffffdu);
    EXPECT_EQ(host.At("Bike/Rim.2").Number(), 0xfffffffeu);
  }
  // Rim.1 takes 0xfffffffe, the last number, and Rim.2 finds none left. Numbers 0 to 0xfffffffe
  // make 4294967295 in all, the count in the message. The host is created inside the statement, so
  // it lives and dies in the death test's own process.
  EXPECT_DEATH(
      {
        sim::Host host;
        load(host);
        host.GetNavigator().NumberFrom(0xfffffffeu);
        host.Expand("Bike");
      },
      "more than 4294967295 occurrences");
}

TEST_F(NavigatorTest, ManyTextsKeepTheirOrderAndTheirLastWrite) {
  // Enough names that the object's texts are hashed, some written again.
  QUVIRLKNavObjAttrWrite_var bike(&Nav("Bike"));
  ASSERT_TRUE(bike != nullptr);
  constexpr int kNames = 20;
  for (int i = 0; i < kNames; ++i)
    bike->SetStringValue(("t" + std::to_string(i)).c_str(), std::to_string(i).c_str());
  // Rewrites names 0, 4, 8, 12 and 16. These must change in place and not move to the end of the
  // order.
  for (int i = 0; i < kNames; i += 4)
    bike->SetStringValue(("t" + std::to_string(i)).c_str(), ("again" + std::to_string(i)).c_str());
  QUVIRLKNavObjAttrWrite_var spare(&Nav("Spare"));
  // The name becomes known to the host through another object. Asking Bike for it must still give
  // nothing, just as for a name that was never written.
  spare->SetStringValue("onlyOnSpare", "1");

  const auto values = Nav("Bike").Values();
  ASSERT_EQ(values.size(), static_cast<std::size_t>(kNames));
  for (int i = 0; i < kNames; ++i) {
    const std::string name = "t" + std::to_string(i);
    const std::string expected = i % 4 == 0 ? "again" + std::to_string(i) : std::to_string(i);
    EXPECT_EQ(values[static_cast<std::size_t>(i)], std::make_pair(name, expected));
    const std::optional<std::string> shown = Nav("Bike").Value(name);
    ASSERT_TRUE(shown) << name;
    EXPECT_EQ(*shown, expected);
  }
  EXPECT_EQ(Nav("Bike").Value("onlyOnSpare"), std::nullopt);
  EXPECT_EQ(Nav("Bike").Value("neverWritten"), std::nullopt);
  // Writes counts each call, rewrites too: 20 + 5 = 25, while the values stay at 20.
  EXPECT_EQ(Nav("Bike").Writes(), kNames + kNames / 4);
}

TEST_F(NavigatorTest, NamesOfOneLengthKeepTextsOfTheirOwn) {
  // Each pair written in turn, twice, as a push writes its two names: names
  // of one length that differ in the last byte, the first word, a later
  // word or the one byte that only the middle word covers; names of a word
  // and of a byte.
  const std::vector<std::pair<std::string, std::string>> pairs = {
      {"isViewToBeUpdated", "isViewToBeUpdatex"},
      {"isViewToBeUpdated", "xsViewToBeUpdated"},
      {"isViewToBeUpdated", "isViewToBxUpdated"},
      {"isViewToBeUpdated", "isViewToXeUpdated"},
      {"oneWord8", "oneWordX"},
      {"a", "b"}};
  QUVIRLKNavObjAttrWrite_var bike(&Nav("Bike"));
  ASSERT_TRUE(bike != nullptr);
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    const auto& [first, second] = pairs[i];
    // The second round writes each name again right after the other of its pair, so a lookup that
    // took one for the other would leave the wrong text behind.
    for (int round = 0; round < 2; ++round) {
      bike->SetStringValue(first.c_str(), ("f" + std::to_string(i)).c_str());
      bike->SetStringValue(second.c_str(), ("s" + std::to_string(i)).c_str());
    }
    // The long first name is shared by four pairs, so its text goes from f0 to f3 and is checked
    // after each pair.
    EXPECT_EQ(Nav("Bike").Value(first), "f" + std::to_string(i)) << first;
    EXPECT_EQ(Nav("Bike").Value(second), "s" + std::to_string(i)) << second;
  }
  // Five long names, since the first one repeats, plus the two of eight bytes and the two of one
  // byte.
  EXPECT_EQ(Nav("Bike").Values().size(), 9U);
}

}  // namespace
}  // namespace plmtest
