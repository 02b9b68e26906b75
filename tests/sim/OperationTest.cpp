// The operation holds pairs and attributes as the library expects of it.
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "QUVIPLMComponent.h"
#include "QUVIPLMOperation.h"
#include "QUVIRuxParm.h"
#include "QUVListPtrQUVIPLMComponent.h"
#include "support/HostTest.h"

namespace plmtest {
namespace {

// Drives the host's operation through its interface and checks what it holds: pairs of a reference
// and an optional instance, and short values set by name on a component. SetUp loads a small
// structure and keeps the operation in op; the tests change it through op and read it back through
// the interface, through Pairs() and Operation(), or from the journal. Pairs stand in the order
// they were taken, and one removed and taken again goes to the end. Attributes stand in the order
// their names were first set on the component. Several tests repeat this with many entries, where
// lookup goes through hashing.
class OperationTest : public HostTest {
 protected:
  void SetUp() override {
    host.Load(sim::Structure()
                  .Reference("Bike", {{"Rim.1", "Rim"}})
                  .Reference("Rim")
                  .Root("Bike", "Main"));
    op = &Operation();
  }
  void TearDown() override {
    // Lets go of the handle before the base class tears down. Left to the fixture's destructor, it
    // would be released only after TearDown had run.
    op = nullptr;
    HostTest::TearDown();
  }
  // What GetAttributes lists for the component, "name=value" in order;
  // "lists differ" when the two lists are not of one length.
  std::vector<std::string> Listed(const std::string& id) {
    QUVListValQUVString names;
    QUVListValQUVIRuxParm_var values;
    op->GetAttributes(Component(id).Plmid(), names, values);
    // Without this check the loop, which is bounded by the names alone, could index past the end
    // of the values. The text returned instead makes an ElementsAre check fail with a readable
    // reason.
    if (names.Size() != values.Size()) return {"lists differ"};
    std::vector<std::string> listed;
    // The library's lists count from 1, so the last valid index is Size() itself.
    for (int i = 1; i <= names.Size(); ++i)
      listed.push_back(std::string(names[i].CastToCharPtr()) + "=" +
                       values[i]->ValueAsString().ConvertToChar());
    return listed;
  }

  QUVIPLMOperation_var op;
};

TEST_F(OperationTest, AddComponentTakesOnlyNewPairs) {
  QUVIPLMComponent_var rim(&Component("Rim"));
  QUVIPLMComponent_var rim1(&Component("Rim.1"));
  // The result tells three cases apart: 0 for a pair newly taken, 1 for one already held, negative
  // for a call without a reference. A null instance is allowed and makes a pair of its own, so
  // Rim/- is new although Rim/Rim.1 is held.
  EXPECT_EQ(op->AddComponent(rim, rim1), 0);
  EXPECT_EQ(op->AddComponent(rim, rim1), 1);
  EXPECT_EQ(op->AddComponent(rim, nullptr), 0);
  EXPECT_LT(op->AddComponent(nullptr, rim1), 0);
  EXPECT_THAT(Pairs(), ::testing::ElementsAre("Rim/Rim.1", "Rim/-"));

  QUVListPtrQUVIPLMComponent references(0), instances(0);
  op->GetComponents(references, instances, 1);
  ASSERT_EQ(references.Size(), 2);
  // The list holds interface pointers, whose addresses need not be the component's own. GetImpl(0)
  // leads back to the object behind them, which is what can be compared.
  EXPECT_EQ(references[1]->GetImpl(0), static_cast<QUVBaseUnknown*>(&Component("Rim")));
  EXPECT_EQ(instances[1]->GetImpl(0), static_cast<QUVBaseUnknown*>(&Component("Rim.1")));
  EXPECT_EQ(instances[2], nullptr);
  // The pointers handed out in both lists are the caller's to release. Instances may hold null, as
  // the second entry does here, so each one is checked first.
  for (int i = 1; i <= references.Size(); ++i) {
    if (references[i]) references[i]->Release();
    if (instances[i]) instances[i]->Release();
  }
}

TEST_F(OperationTest, PairsOfOneReferenceAreTakenAndRemovedOneByOne) {
  QUVIPLMComponent_var bike(&Component("Bike"));
  QUVIPLMComponent_var rim(&Component("Rim"));
  QUVIPLMComponent_var rim1(&Component("Rim.1"));
  // Rim's two pairs are put on either side of Bike's, so that a removal by reference alone, or one
  // that disturbs the order, would show in Pairs().
  op->AddComponent(rim, rim1);
  op->AddComponent(bike, nullptr);
  op->AddComponent(rim, nullptr);
  EXPECT_EQ(op->RemoveComponent(rim, rim1), S_OK);
  EXPECT_EQ(op->RemoveComponent(rim, rim1), S_FALSE) << "removed already";
  // Both components are known to the operation, but only in other pairs: the two must match
  // together for a removal.
  EXPECT_EQ(op->RemoveComponent(bike, rim1), S_FALSE) << "never held";
  EXPECT_THAT(Pairs(), ::testing::ElementsAre("Bike/-", "Rim/-"));
  EXPECT_TRUE(Operation().Holds(&Component("Rim"), nullptr));
  EXPECT_FALSE(Operation().Holds(&Component("Rim"), &Component("Rim.1")));
  EXPECT_EQ(op->AddComponent(rim, rim1), 0) << "taken again, as a new pair";
  // Rim/Rim.1 stood first before its removal. It does not get that place back but follows the
  // pairs that stayed.
  EXPECT_THAT(Pairs(), ::testing::ElementsAre("Bike/-", "Rim/-", "Rim/Rim.1"));
}

TEST_F(OperationTest, ManyPairsOfOneReferenceAreTakenOnceAndRemovedOneByOne) {
  // Enough instances of one part that the reference's pairs are hashed.
  QUVIPLMComponent_var rim(&Component("Rim"));
  std::vector<QUVIPLMComponent_var> bolts;
  std::vector<std::string> expected;
  for (int i = 0; i < 12; ++i) {
    const std::string id = "Bolt." + std::to_string(i);
    bolts.emplace_back(&host.GetPlm().AddComponent(sim::Component::Kind::Instance, id));
    EXPECT_EQ(op->AddComponent(rim, bolts.back()), 0) << id;
    // Leaves out 1, 5 and 9, the three bolts removed below, so expected lists the nine that stay,
    // in the order they were taken.
    if (i % 4 != 1) expected.emplace_back("Rim/" + id);
  }
  EXPECT_EQ(op->AddComponent(rim, bolts[5]), S_FALSE) << "held already";
  // Removes near the end first, then near the front, then in the middle, so that each later lookup
  // runs on pairs already changed by a removal. The second call for the same bolt must find
  // nothing.
  for (int i : {9, 1, 5}) {
    EXPECT_EQ(op->RemoveComponent(rim, bolts[static_cast<std::size_t>(i)]), S_OK) << i;
    EXPECT_EQ(op->RemoveComponent(rim, bolts[static_cast<std::size_t>(i)]), S_FALSE) << i;
  }
  EXPECT_FALSE(Operation().Holds(&Component("Rim"), &Component("Bolt.9")));
  // Bolt.10 was taken right after the removed Bolt.9 and must still be found once its neighbour is
  // gone.
  EXPECT_TRUE(Operation().Holds(&Component("Rim"), &Component("Bolt.10")));
  EXPECT_EQ(op->AddComponent(rim, bolts[5]), 0) << "taken again, as a new pair";
  // Bolt.5 is expected behind Bolt.11, not between Bolt.4 and Bolt.6.
  expected.emplace_back("Rim/Bolt.5");
  EXPECT_EQ(Pairs(), expected);
}

TEST_F(OperationTest, APairWithoutInstanceStaysFoundOnceItsReferenceHasMany) {
  // The reference's first pair has no instance; enough others follow that
  // the pairs are hashed, the first with them.
  QUVIPLMComponent_var rim(&Component("Rim"));
  EXPECT_EQ(op->AddComponent(rim, nullptr), 0);
  std::vector<QUVIPLMComponent_var> bolts;
  for (int i = 0; i < 10; ++i) {
    const std::string id = "Bolt." + std::to_string(i);
    bolts.emplace_back(&host.GetPlm().AddComponent(sim::Component::Kind::Instance, id));
    EXPECT_EQ(op->AddComponent(rim, bolts.back()), 0) << id;
  }
  // The null instance must be found among the hashed pairs like any other key, and so must
  // bolts[0], which was taken before the pairs were many.
  EXPECT_EQ(op->AddComponent(rim, nullptr), S_FALSE) << "held already";
  EXPECT_EQ(op->AddComponent(rim, bolts[0]), S_FALSE) << "held already";
  EXPECT_EQ(op->RemoveComponent(rim, nullptr), S_OK);
  EXPECT_EQ(op->RemoveComponent(rim, nullptr), S_FALSE);
  EXPECT_TRUE(Operation().Holds(&Component("Rim"), &Component("Bolt.0")));
  // Eleven pairs were taken, one without an instance and ten with a bolt; removing the first kind
  // leaves ten.
  EXPECT_EQ(Pairs().size(), 10u);
}

TEST_F(OperationTest, PairsKeepTheirOrderWhenRemovedPairsAreClosedUp) {
  // Pairs of references of their own, of one reference with few instances
  // and of one with many, interleaved; most removed, so that their places
  // are closed up, then the rest found, removed and taken again.
  sim::Plm& plm = host.GetPlm();
  QUVIPLMComponent_var rim(&Component("Rim"));
  QUVIPLMComponent_var bike(&Component("Bike"));
  std::vector<std::pair<QUVIPLMComponent_var, QUVIPLMComponent_var>> pairs;
  std::vector<std::string> labels;
  for (int i = 0; i < 300; ++i) {
    const std::string n = std::to_string(i);
    // Of the 300 pairs, 100 are Rim's (1, 4, 7 and so on), 7 are Bike's (2, 5 up to 17, and 20
    // without an instance), and the other 193 have a reference of their own.
    if (i % 3 == 1) {
      pairs.emplace_back(rim, &plm.AddComponent(sim::Component::Kind::Instance, "Bolt." + n));
      labels.push_back("Rim/Bolt." + n);
    } else if (i % 3 == 2 && i < 20) {
      pairs.emplace_back(bike, &plm.AddComponent(sim::Component::Kind::Instance, "Wheel." + n));
      labels.push_back("Bike/Wheel." + n);
    } else if (i == 20) {
      pairs.emplace_back(bike, nullptr);
      labels.emplace_back("Bike/-");
    } else {
      pairs.emplace_back(&plm.AddComponent(sim::Component::Kind::Reference, "Part" + n), nullptr);
      labels.push_back("Part" + n + "/-");
    }
    ASSERT_EQ(op->AddComponent(pairs.back().first, pairs.back().second), 0) << labels.back();
  }
  std::vector<std::string> kept;
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    // Every fifth pair stays: 60 are kept and 240 removed. The step of 5 does not line up with the
    // step of 3 above, so each of the three sorts has pairs that stay and pairs that go.
    if (i % 5 == 0) {
      kept.push_back(labels[i]);
      continue;
    }
    ASSERT_EQ(op->RemoveComponent(pairs[i].first, pairs[i].second), S_OK) << labels[i];
  }
  EXPECT_EQ(Pairs(), kept);
  EXPECT_EQ(Operation().PairCount(), kept.size());
  // Offers all 300 again. The 60 kept ones answer 1, as held already, and the 240 removed ones
  // answer 0 and are placed behind them.
  for (std::size_t i = 0; i < pairs.size(); ++i)
    EXPECT_EQ(op->AddComponent(pairs[i].first, pairs[i].second), i % 5 == 0 ? 1 : 0) << labels[i];
  // Takes the 60 kept pairs out of the front and adds each again at once. Each goes to the end in
  // turn, so the final order is the 240 others first, then 0, 5, 10 up to 295.
  for (std::size_t i = 0; i < pairs.size(); i += 5) {
    EXPECT_EQ(op->RemoveComponent(pairs[i].first, pairs[i].second), S_OK) << labels[i];
    EXPECT_EQ(op->AddComponent(pairs[i].first, pairs[i].second), 0) << labels[i];
  }
  std::vector<std::string> expected;
  for (std::size_t i = 0; i < pairs.size(); ++i)
    if (i % 5 != 0) expected.push_back(labels[i]);
  for (std::size_t i = 0; i < pairs.size(); i += 5) expected.push_back(labels[i]);
  EXPECT_EQ(Pairs(), expected);
  QUVListPtrQUVIPLMComponent references(0), instances(0);
  op->GetComponents(references, instances, 1);
  EXPECT_EQ(references.Size(), static_cast<int>(expected.size()));
  for (int i = 1; i <= references.Size(); ++i) {
    if (references[i]) references[i]->Release();
    if (instances[i]) instances[i]->Release();
  }
}

TEST_F(OperationTest, RemoveComponentKeepsTheAttributes) {
  QUVIPLMComponent_var rim(&Component("Rim"));
  op->AddComponent(rim, nullptr);
  op->SetAttributeValue(rim, "duplicationStatus", 3);
  op->RemoveComponent(rim, nullptr);
  // The pair is gone, but the value set on Rim is still read below: removal concerns pairs only.
  EXPECT_TRUE(Pairs().empty());
  short value = -1;
  EXPECT_EQ(op->GetAttributeValue(rim, "duplicationStatus", value), S_OK);
  EXPECT_EQ(value, 3);
  short untouched = 42;
  // A name never set on the component gives a failure and leaves the caller's variable as it was.
  // The start value 42 would show a write.
  EXPECT_LT(op->GetAttributeValue(rim, "isViewToBeUpdated", untouched), 0);
  EXPECT_EQ(untouched, 42);
}

// The host knows a name's text by where it lies only while no host text
// has changed: the same text assigned anew in place, or freed and made
// again at its address, names what it holds now.
TEST_F(OperationTest, ANameTextChangedWhereItLiesNamesWhatItHoldsNow) {
  QUVIPLMComponent_var rim(&Component("Rim"));
  QUVString name("isViewToBeUpdated");
  op->SetAttributeValue(rim, name, 1);
  name = QUVString("duplicationStatus");
  op->SetAttributeValue(rim, name, 2);

  alignas(QUVString) unsigned char room[sizeof(QUVString)];
  auto* first = new (room) QUVString("isViewToBeUpdated");
  op->SetAttributeValue(rim, *first, 3);
  first->~QUVString();
  auto* second = new (room) QUVString("duplicationStatus");
  op->SetAttributeValue(rim, *second, 4);
  second->~QUVString();
  EXPECT_EQ(Listed("Rim"),
            (std::vector<std::string>{"isViewToBeUpdated=3", "duplicationStatus=4"}));
}

TEST_F(OperationTest, GetAttributesGivesFirstSetOrderAsDecimalText) {
  QUVIPLMComponent_var rim(&Component("Rim"));
  op->SetAttributeValue(rim, "isViewToBeUpdated", 1);
  op->SetAttributeValue(rim, "duplicationStatus", -7);
  // Sets a name for the second time: its value becomes 2, but it stays ahead of duplicationStatus.
  op->SetAttributeValue(rim, "isViewToBeUpdated", 2);
  QUVListValQUVString names;
  QUVListValQUVIRuxParm_var values;
  op->GetAttributes(Component("Rim").Plmid(), names, values);
  ASSERT_EQ(names.Size(), 2);
  ASSERT_EQ(values.Size(), 2);
  EXPECT_EQ(names[1], QUVString("isViewToBeUpdated"));
  EXPECT_EQ(values[1]->ValueAsString(), QUVUnicodeString("2"));
  EXPECT_EQ(names[2], QUVString("duplicationStatus"));
  EXPECT_EQ(values[2]->ValueAsString(), QUVUnicodeString("-7"));
}

TEST_F(OperationTest, AValueIsItsDecimalTextAcrossTheWholeRange) {
  QUVIPLMComponent_var rim(&Component("Rim"));
  // Covers zero, the changes in digit count, and both ends of a short. -32768 matters most, since
  // its magnitude does not fit in a short, so a conversion that negates within that type would go
  // wrong.
  for (const int value : {0, 7, 10, 99, -1, -10, -100, 32767, -32768}) {
    op->SetAttributeValue(rim, "duplicationStatus", static_cast<short>(value));
    QUVListValQUVString names;
    QUVListValQUVIRuxParm_var values;
    op->GetAttributes(Component("Rim").Plmid(), names, values);
    // The same name is set on each pass, so there is one attribute whose value changes, never a
    // longer list.
    ASSERT_EQ(values.Size(), 1);
    EXPECT_EQ(values[1]->ValueAsString(), QUVUnicodeString(std::to_string(value))) << value;
  }
}

// The host's table of attribute entries grows past the room the load made
// for it when components come after: a parameter handed out before still
// reads its attribute.
TEST_F(OperationTest, AParameterReadsItsAttributeAfterTheTableOfEntriesGrows) {
  QUVIPLMComponent_var rim(&Component("Rim"));
  op->SetAttributeValue(rim, "duplicationStatus", 2);
  QUVListValQUVString names;
  QUVListValQUVIRuxParm_var values;
  op->GetAttributes(Component("Rim").Plmid(), names, values);
  ASSERT_EQ(values.Size(), 1);
  std::string last;
  for (int i = 0; i < 300; ++i) {
    last = "Added" + std::to_string(i);
    Plm().AddComponent(sim::Component::Kind::Reference, last);
  }
  QUVIPLMComponent_var added(&Component(last));
  op->SetAttributeValue(added, "duplicationStatus", 5);
  op->SetAttributeValue(rim, "duplicationStatus", 3);
  EXPECT_EQ(values[1]->ValueAsString(), QUVUnicodeString("3"));
}

TEST_F(OperationTest, AParameterReadsItsAttributeAfterTheComponentGainsMore) {
  QUVIPLMComponent_var rim(&Component("Rim"));
  op->SetAttributeValue(rim, "isViewToBeUpdated", 1);
  op->SetAttributeValue(rim, "duplicationStatus", 2);
  QUVListValQUVString names;
  QUVListValQUVIRuxParm_var values;
  op->GetAttributes(Component("Rim").Plmid(), names, values);
  ASSERT_EQ(values.Size(), 2);
  // Enough new attributes that the component's are moved more than once.
  for (int i = 0; i < 10; ++i)
    op->SetAttributeValue(rim, ("more" + std::to_string(i)).c_str(), static_cast<short>(i));
  // Set after the parameters were handed out. values[2] must read 7, not the 2 it was obtained
  // with: a parameter reads its attribute when asked and holds no copy.
  op->SetAttributeValue(rim, "duplicationStatus", 7);
  // Enabled only now, so that the journal holds the two reads that follow and nothing of the calls
  // before.
  Journal().Enable(sim::Journal::Lookups);
  EXPECT_EQ(values[1]->ValueAsString(), QUVUnicodeString("1"));
  EXPECT_EQ(values[2]->ValueAsString(), QUVUnicodeString("7"));
  EXPECT_THAT(Journal().Lines(),
              ::testing::ElementsAre("Parm(Rim.isViewToBeUpdated).ValueAsString() -> 1",
                                     "Parm(Rim.duplicationStatus).ValueAsString() -> 7"));

  QUVListValQUVString namesAgain;
  QUVListValQUVIRuxParm_var valuesAgain;
  op->GetAttributes(Component("Rim").Plmid(), namesAgain, valuesAgain);
  // Two attributes from the start and ten added since. The second is still duplicationStatus, and
  // its parameter is the very one the first list holds.
  ASSERT_EQ(valuesAgain.Size(), 12);
  EXPECT_EQ(valuesAgain[2].Get(), values[2].Get()) << "one parameter per attribute, kept";
}

TEST_F(OperationTest, GetAttributesJournalsTheReferencesOfEachValueHandedOut) {
  // With the references journaled, each value is cast, copied into the
  // list and the copy's source released, line by line, as a handle made
  // and appended does.
  QUVIPLMComponent_var rim(&Component("Rim"));
  op->SetAttributeValue(rim, "isViewToBeUpdated", 1);
  op->SetAttributeValue(rim, "duplicationStatus", 2);
  QUVListValQUVString names;
  QUVListValQUVIRuxParm_var values;
  Journal().Enable(sim::Journal::References);
  op->GetAttributes(Component("Rim").Plmid(), names, values);
  std::vector<std::string> expected;
  for (const char* name : {"isViewToBeUpdated", "duplicationStatus"}) {
    const std::string parm = std::string("Parm(Rim.") + name + ")";
    // The count starts at 1, the host's own reference. The cast raises it to 2, the copy in the
    // list to 3, and releasing the source brings it back to 2. The second value begins only when
    // the first is done.
    expected.insert(expected.end(),
                    {parm + ".QueryInterface(QUVIRuxParm) -> S_OK", parm + ".AddRef() -> 2",
                     parm + ".AddRef() -> 3", parm + ".Release() -> 2"});
  }
  EXPECT_EQ(Journal().Lines(), expected);
  // Stops the journal; the expected lines have been compared by now.
  Journal().Enable(0);
  ASSERT_EQ(values.Size(), 2);
  // Parm counts from 0, unlike the lists, so index 1 is duplicationStatus.
  EXPECT_EQ(Operation().Parm(Component("Rim"), 1).Count(), 2u) << "the host's and the list's";
}

TEST_F(OperationTest, GetAttributesHandsOutEachValueAsItsParameterCasts) {
  // What a cast of the parameter gives is what the list holds: its one tie
  // while nothing is switched, a new tie per query, or a null handle where
  // the cast fails.
  QUVIPLMComponent_var rim(&Component("Rim"));
  op->SetAttributeValue(rim, "isViewToBeUpdated", 1);
  op->SetAttributeValue(rim, "duplicationStatus", 2);
  sim::KnowledgeParm& view = Operation().Parm(Component("Rim"), 0);
  sim::KnowledgeParm& status = Operation().Parm(Component("Rim"), 1);
  // Returns the values by value. A list used only within one expression, as in the checks below,
  // is destroyed at the end of it and gives its references back.
  const auto handedOut = [&] {
    QUVListValQUVString names;
    QUVListValQUVIRuxParm_var values;
    op->GetAttributes(Component("Rim").Plmid(), names, values);
    return values;
  };
  // Kept to the end of the test. As its ties stay alive, a new tie cannot come to lie at the same
  // address, which makes the comparison of pointers below meaningful.
  const QUVListValQUVIRuxParm_var plain = handedOut();
  ASSERT_EQ(plain.Size(), 2);
  EXPECT_EQ(plain[1]->GetImpl(0), static_cast<QUVBaseUnknown*>(&view));
  EXPECT_EQ(handedOut()[1].Get(), plain[1].Get()) << "its one tie";

  view.HandOutNewTies();
  status.DisagreeOnCast(IID_QUVIRuxParm, sim::CastFault::FailWithPointer);
  const QUVListValQUVIRuxParm_var switched = handedOut();
  // The failed cast still takes its place in the list, as a null handle. Dropping it would shift
  // the values against their names.
  ASSERT_EQ(switched.Size(), 2);
  ASSERT_NE(switched[1].Get(), nullptr);
  EXPECT_NE(switched[1].Get(), plain[1].Get()) << "a new tie";
  EXPECT_EQ(switched[1]->GetImpl(0), static_cast<QUVBaseUnknown*>(&view));
  EXPECT_EQ(switched[1]->ValueAsString(), QUVUnicodeString("1"));
  EXPECT_EQ(switched[2].Get(), nullptr) << "a failed cast";

  // The fault is cleared first, so that the null handle that follows comes from the withheld
  // interface alone.
  status.DisagreeOnCast(IID_QUVIRuxParm, sim::CastFault::None);
  status.Withhold(IID_QUVIRuxParm);
  EXPECT_EQ(handedOut()[2].Get(), nullptr) << "a withheld interface";
  // The switched list holds null for this parameter and the other lists were temporary, so only
  // the host and plain still count.
  EXPECT_EQ(status.Count(), 2u) << "the host's and the first list's";
}

TEST_F(OperationTest, EachComponentListsItsNamesInTheOrderItsOwnWereSet) {
  QUVIPLMComponent_var rim(&Component("Rim"));
  QUVIPLMComponent_var bike(&Component("Bike"));
  op->SetAttributeValue(rim, "isViewToBeUpdated", 1);
  op->SetAttributeValue(rim, "duplicationStatus", 2);
  // Bike meets the two names in the reverse of Rim's order, with one of its own between them. An
  // order shared by all components would list isViewToBeUpdated first.
  op->SetAttributeValue(bike, "duplicationStatus", 3);
  op->SetAttributeValue(bike, "onlyOnBike", 4);
  op->SetAttributeValue(bike, "isViewToBeUpdated", 5);
  EXPECT_THAT(Listed("Bike"),
              ::testing::ElementsAre("duplicationStatus=3", "onlyOnBike=4", "isViewToBeUpdated=5"));
}

TEST_F(OperationTest, ManyAttributesKeepTheirOrderAndTheirLastValues) {
  // Enough names that the component's attributes are hashed, each set
  // twice out of order, and names that are set on another component only.
  QUVIPLMComponent_var rim(&Component("Rim"));
  QUVIPLMComponent_var bike(&Component("Bike"));
  constexpr int kNames = 20;
  for (int i = 0; i < kNames; ++i)
    op->SetAttributeValue(rim, ("a" + std::to_string(i)).c_str(), static_cast<short>(i));
  // Sets 19, 16, 13 and so on down to 1 again, each to 100 more than its number: a19 becomes 119,
  // while a18 stays 18.
  for (int i = kNames - 1; i >= 0; i -= 3)
    op->SetAttributeValue(rim, ("a" + std::to_string(i)).c_str(), static_cast<short>(100 + i));
  op->SetAttributeValue(bike, "onlyOnBike", 5);

  QUVListValQUVString names;
  QUVListValQUVIRuxParm_var values;
  op->GetAttributes(Component("Rim").Plmid(), names, values);
  ASSERT_EQ(names.Size(), kNames);
  ASSERT_EQ(values.Size(), kNames);
  for (int i = 0; i < kNames; ++i) {
    // True for the numbers the loop above went through: for 16, 19 - 16 = 3 divides by 3, so 116
    // is expected; for 17 the rest is 2, so 17 is.
    const bool reset = (kNames - 1 - i) % 3 == 0;
    const std::string expected = std::to_string(reset ? 100 + i : i);
    EXPECT_EQ(names[i + 1], QUVString("a" + std::to_string(i))) << i;
    EXPECT_EQ(values[i + 1]->ValueAsString(), QUVUnicodeString(expected)) << i;
    short value = -1;
    EXPECT_EQ(op->GetAttributeValue(rim, ("a" + std::to_string(i)).c_str(), value), 0) << i;
    EXPECT_EQ(std::to_string(value), expected) << i;
  }
  short value = -1;
  // The name exists in the operation, but on Bike only. It must fail for Rim just as a name set
  // nowhere does, and neither call may write to value.
  EXPECT_LT(op->GetAttributeValue(rim, "onlyOnBike", value), 0);
  EXPECT_LT(op->GetAttributeValue(rim, "neverSet", value), 0);
  EXPECT_EQ(value, -1);
}

TEST_F(OperationTest, ANameIsItsTextNotThePlaceItLiesAt) {
  // One string rewritten between the calls: each text lies at one place,
  // as the library's own names do, with the same length or another.
  QUVIPLMComponent_var rim(&Component("Rim"));
  QUVString name("duplicationStatus");
  op->SetAttributeValue(rim, name, 2);
  // Both texts are 17 characters long, so neither place nor length tells them apart.
  name = QUVString("isViewToBeUpdated");
  op->SetAttributeValue(rim, name, 1);
  // A beginning of the first name, yet a name of its own: a comparison that stops at the shorter
  // text would overwrite duplicationStatus.
  name = QUVString("duplication");
  op->SetAttributeValue(rim, name, 5);
  short value = -1;
  name = QUVString("duplicationStatus");
  EXPECT_EQ(op->GetAttributeValue(rim, name, value), S_OK);
  EXPECT_EQ(value, 2);
  // Differs from a set name in its last character only, so the whole text has to be compared.
  name = QUVString("duplicationStatuz");
  EXPECT_LT(op->GetAttributeValue(rim, name, value), 0) << "never set";

  EXPECT_THAT(Listed("Rim"), ::testing::ElementsAre("duplicationStatus=2", "isViewToBeUpdated=1",
                                                    "duplication=5"));
}

TEST_F(OperationTest, AStringGivenAnotherTextWhereItLiesNamesTheNewText) {
  // The same string passed again is known by where it lies; a text made,
  // assigned or freed anywhere in between makes its name be read anew.
  struct Case {
    const char* how;
    // Takes the pointer by reference, because a string built anew in room is reached through the
    // pointer that placement new returns. After each change the string lies where it lay before,
    // with the text of next.
    std::function<void(QUVString*& string, void* room, const QUVString& next)> change;
  };
  const std::vector<Case> cases = {
      {"assigned", [](QUVString*& string, void*, const QUVString& next) { *string = next; }},
      {"freed and copied anew",
       [](QUVString*& string, void* room, const QUVString& next) {
         string->~QUVString();
         string = ::new (room) QUVString(next);
       }},
      // A text in place frees nothing: its room may be reused as it is.
      {"copied over", [](QUVString*& string, void* room,
                         const QUVString& next) { string = ::new (room) QUVString(next); }},
      {"made over from characters",
       [](QUVString*& string, void* room, const QUVString& next) {
         string = ::new (room) QUVString(next.CastToCharPtr());
       }},
  };
  QUVIPLMComponent_var rim(&Component("Rim"));
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].how);
    const QUVString first(("first" + std::to_string(i)).c_str());
    const QUVString next(("next" + std::to_string(i)).c_str());
    // Raw, aligned storage fixes the address, so that a string can be destroyed and built again in
    // the same place.
    alignas(QUVString) unsigned char room[sizeof(QUVString)];
    QUVString* string = ::new (room) QUVString(first);
    op->SetAttributeValue(rim, *string, 2);
    op->SetAttributeValue(rim, *string, 3);  // known by its place now
    cases[i].change(string, room, next);

    short value = -1;
    // If the name were still known by its place alone, this would find the first text's attribute
    // and give 3.
    EXPECT_LT(op->GetAttributeValue(rim, *string, value), 0) << "the new text was never set";
    EXPECT_EQ(value, -1);
    EXPECT_EQ(op->SetAttributeValue(rim, *string, 4), S_OK);
    EXPECT_EQ(op->GetAttributeValue(rim, *string, value), S_OK);
    EXPECT_EQ(value, 4);
    // Asked through another string with the old text: setting 4 under the new name must not have
    // reached the old one.
    EXPECT_EQ(op->GetAttributeValue(rim, first, value), S_OK);
    EXPECT_EQ(value, 3);
    // The string was made by placement new in plain bytes, so nothing else would run its
    // destructor.
    string->~QUVString();
  }
  // All cases use the same Rim, hence the number in each name. Each case adds two attributes, the
  // first text's with 3 and the next one's with 4.
  EXPECT_THAT(Listed("Rim"), ::testing::ElementsAre("first0=3", "next0=4", "first1=3", "next1=4",
                                                    "first2=3", "next2=4", "first3=3", "next3=4"));
}

}  // namespace
}  // namespace plmtest
