// The root tree list and the lookup of navigator objects in it.
#include <functional>
#include <map>

#include "QUVIAdpPLMIdentificator.h"
#include "QUVIImmContainedObject.h"
#include "QUVIRLKNavTOS.h"
#include "display/DisplaySync.h"
#include "support/CaseName.h"
#include "support/HostTest.h"

namespace {

using plmtest::CaseName;

using ::testing::ElementsAreArray;

// The host's lists count from 1 up to and including Size(). Labels keep order and duplicates, so a
// tree listed twice appears twice in the comparison.
std::vector<std::string> Labels(const QUVListValQUVBaseUnknown_var& list) {
  std::vector<std::string> labels;
  for (int i = 1; i <= list.Size(); ++i) labels.push_back(sim::LabelOf(list[i]));
  return labels;
}

// Roots A and B share tree T1, root C stands in T2; copy roots in that order.
struct RootCase {
  const char* name;
  std::function<void(sim::Host&)> setup;
  std::vector<std::string> entries;
};
void PrintTo(const RootCase& c, std::ostream* out) { *out << c.name; }

class RootTreeListCases : public plmtest::HostTest, public ::testing::WithParamInterface<RootCase> {
 protected:
  void SetUp() override {
    // The order of the Root calls matters: it gives the copy roots A, B, C and with them the order
    // of the expected entries.
    host.Load(sim::Structure()
                  .Reference("A")
                  .Reference("B")
                  .Reference("C")
                  .Root("A", "T1")
                  .Root("B", "T1")
                  .Root("C", "T2"));
  }
};

TEST_P(RootTreeListCases, ListsTheContainerOfEachRootThatHasOne) {
  GetParam().setup(host);
  QUVListValQUVBaseUnknown_var rootTrees;
  GetCopyRootTOSList(rootTrees);
  EXPECT_THAT(Labels(rootTrees), ElementsAreArray(GetParam().entries));
}

// There is one entry per root, not per tree, so A and B give T1 twice. A root without a usable
// container leaves no null entry behind; the list just becomes shorter, as when withholding A's
// interface leaves T1 from B and T2 from C.
INSTANTIATE_TEST_SUITE_P(
    Roots, RootTreeListCases,
    ::testing::Values(RootCase{"TwoRootsInOneTreeGiveTwoEntries",
                               [](sim::Host&) {},
                               {"Tree(T1)", "Tree(T1)", "Tree(T2)"}},
                      RootCase{"RootWithoutContainedInterface",
                               [](sim::Host& h) { h.At("A").Withhold(IID_QUVIImmContainedObject); },
                               {"Tree(T1)", "Tree(T2)"}},
                      RootCase{
                          "RootWithNullContainer",
                          [](sim::Host& h) { h.At("B").GiveNull(sim::NullCall::GetContainer); },
                          {"Tree(T1)", "Tree(T2)"}},
                      RootCase{"NullRootAndRootNotContained",
                               [](sim::Host& h) {
                                 auto& roots = h.GetPlm().CopyRoots();
                                 roots.insert(roots.begin(), nullptr);
                                 // After the null is put in front, the roots are null, A, B, C, so
                                 // begin() + 2 places the tree between A and B. Neither added
                                 // entry yields a container, and the three real roots still give
                                 // their three.
                                 roots.insert(roots.begin() + 2, &h.At("C").Tree());
                               },
                               {"Tree(T1)", "Tree(T1)", "Tree(T2)"}},
                      RootCase{"NoRoots", [](sim::Host& h) { h.GetPlm().CopyRoots().clear(); }, {}},
                      // The call's status is not examined: what it listed is used.
                      RootCase{"CallFailsWithEveryRootListed",
                               [](sim::Host& h) { h.GetPlm().FailCopyRootsAfter(3); },
                               {"Tree(T1)", "Tree(T1)", "Tree(T2)"}},
                      RootCase{"CallFailsWithTheFirstRootListed",
                               [](sim::Host& h) { h.GetPlm().FailCopyRootsAfter(1); },
                               {"Tree(T1)"}},
                      RootCase{"RootCastToContainedSucceedsWithNull",
                               [](sim::Host& h) {
                                 // The cast reports success but gives no pointer. A is passed
                                 // over, so a good status alone is not enough.
                                 h.At("A").DisagreeOnCast(IID_QUVIImmContainedObject,
                                                          sim::CastFault::SucceedWithNull);
                               },
                               {"Tree(T1)", "Tree(T2)"}},
                      RootCase{"RootCastToContainedFailsWithAPointer",
                               [](sim::Host& h) {
                                 // The reverse disagreement: a pointer comes with a failed status.
                                 // C is passed over as well, so T2 drops out; status and pointer
                                 // must both be good.
                                 h.At("C").DisagreeOnCast(IID_QUVIImmContainedObject,
                                                          sim::CastFault::FailWithPointer);
                               },
                               {"Tree(T1)", "Tree(T1)"}}),
    CaseName());

// Trees T1 and T2 know what is rooted in them; the tree Bare knows A but
// offers no QUVIRLKNavTOS. X is rooted in both T1 and T2; Loose nowhere.
class Lookup : public plmtest::HostTest {
 protected:
  void SetUp() override {
    host.Load(sim::Structure()
                  .Reference("A")
                  .Reference("B")
                  .Reference("X")
                  .Reference("Loose")
                  .Root("A", "Bare")
                  .Root("A", "T1")
                  .Root("B", "T2")
                  .Root("X", "T1")
                  .Root("X", "T2"));
    // Must follow Load, which creates the trees that Tree() looks up by name. Bare then stands for
    // a root tree that cannot be asked, even though A is rooted in it.
    Tree("Bare").Withhold(IID_QUVIRLKNavTOS);
  }
  // Dereferences the result at once, so the name must be that of a tree loaded in SetUp.
  sim::StructureTree& Tree(const std::string& name) { return *Navigator().FindTree(name); }
};

// A list of trees, the object sought in it, and how often each tree must be asked. A tree absent
// from lookups is expected to be asked 0 times.
struct LookupCase {
  const char* name;
  std::vector<std::string> entries;  // tree names, or "null"
  const char* object;                // the component looked up; null: no identificator
  const char* found;                 // the label of the result
  std::map<std::string, int> lookups;
};
void PrintTo(const LookupCase& c, std::ostream* out) { *out << c.name; }

class LookupCases : public Lookup, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(LookupCases, AsksTheTreesInOrderUntilOneKnowsTheObject) {
  const LookupCase& c = GetParam();
  QUVListValQUVBaseUnknown_var rootTrees;
  // The word "null" becomes an empty handle in the list, which the lookup has to step over.
  for (const std::string& entry : c.entries)
    rootTrees.Append(QUVBaseUnknown_var(entry == "null" ? nullptr : &Tree(entry)));
  QUVIAdpPLMIdentificator_var identificator(c.object ? &Component(c.object).GetIdentificator()
                                                     : nullptr);
  // Checks the case itself: if a named component gave no identificator, the lookup would find
  // nothing for the wrong reason.
  ASSERT_EQ(c.object != nullptr, identificator != nullptr);

  QUVBaseUnknown* found = FindNavObjectInRoots(identificator, rootTrees);  // one reference

  EXPECT_EQ(sim::LabelOf(found), c.found);
  // The lookup hands over one reference. It is given back after the label has been read, since the
  // object may not be used once released.
  if (found) found->Release();
  // The counts are checked for all three trees, so a tree asked after the object was already
  // found, or one without the interface, fails the case.
  for (const char* name : {"T1", "T2", "Bare"}) {
    auto expected = c.lookups.find(name);
    EXPECT_EQ(Tree(name).Lookups(), expected == c.lookups.end() ? 0 : expected->second)
        << "lookups in " << name;
  }
}

// The search stops at the first tree that knows the object: X is in both trees, and T2 is not
// asked. B is unknown to T1, so each tree is asked once. Duplicate entries are not merged: for
// Loose the list T1, T2, T1 asks T1 twice and T2 once.
INSTANTIATE_TEST_SUITE_P(
    Trees, LookupCases,
    ::testing::Values(
        LookupCase{"EmptyListAsksNothing", {}, "A", "null", {}},
        LookupCase{"NullIdentificatorAsksNoTree", {"T1", "T2"}, nullptr, "null", {}},
        LookupCase{"EntriesWithoutTreeInterfacePassedOver",
                   {"null", "Bare", "T1"},
                   "A",
                   "Nav(A)",
                   {{"T1", 1}}},
        LookupCase{"FirstTreeThatKnowsWins", {"T1", "T2"}, "X", "Nav(X)", {{"T1", 1}}},
        LookupCase{"KnownOnlyToTheSecondTree", {"T1", "T2"}, "B", "Nav(B)", {{"T1", 1}, {"T2", 1}}},
        LookupCase{"UnknownObjectAsksEveryEntryOnce",
                   {"T1", "T2", "T1"},
                   "Loose",
                   "null",
                   {{"T1", 2}, {"T2", 1}}}),
    CaseName());

}  // namespace
