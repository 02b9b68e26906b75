/*
 * Predicts, from the simulated host's structure and its current faults, what the library should
 * do, and compares that with what the host shows. A Reach is built before a notification, since
 * its constructor fixes the operation flag and the list of reachable trees. WalkPairs and
 * RemovalOf likewise read the structure beforehand and give the component pairs that an expand
 * adds or a removal takes out. CheckPushed and CheckModified run afterwards: they ask the Reach
 * for each component's navigator object, skip those it cannot give, and report the first mismatch
 * as text.
 */
#include "soak/Invariants.h"

#include <optional>
#include <set>

#include "QUVIAdpPLMIdentificator.h"
#include "QUVIAlias.h"
#include "QUVIImmContainedObject.h"
#include "QUVIImmOccurrenceNavigate.h"
#include "QUVIPLMComponent.h"
#include "QUVIPLMOperation.h"
#include "QUVIRLKNavObjAttrWrite.h"
#include "QUVIRLKNavTOS.h"
#include "QUVIRuxParm.h"
#include "sim/Host.h"
#include "sim/nav/NavObject.h"
#include "sim/nav/Occurrence.h"
#include "sim/nav/StructureTree.h"
#include "sim/plm/Component.h"
#include "sim/plm/Operation.h"

namespace soak {

// The session is tested first because the next test dereferences it. Two roots in one tree would
// list that tree twice, which does not change what Findable answers.
Reach::Reach(sim::Host& host, bool operationCurrent) : _host(host) {
  sim::DeskSession* session = host.GetPlm().Session();
  _operation = session && operationCurrent &&
               !session->GivesNull(sim::NullCall::GetCurrentPLMOperation) &&
               host.GetPlm().GetOperation().Offers(IID_QUVIPLMOperation);
  for (QUVBaseUnknown* root : host.GetPlm().CopyRoots()) {
    sim::Occurrence* occurrence = sim::OccurrenceOf(root);
    // A root counts when each link from it to its tree is there: the contained-object interface,
    // the container, then the tree's own interface and its search. One missing link drops this
    // root and leaves the others.
    if (!occurrence || !occurrence->Offers(IID_QUVIImmContainedObject) ||
        occurrence->GivesNull(sim::NullCall::GetContainer))
      continue;
    sim::StructureTree& tree = occurrence->Tree();
    if (tree.Offers(IID_QUVIRLKNavTOS) && !tree.GivesNull(sim::NullCall::FindObject))
      _trees.push_back(&tree);
  }
}

bool Reach::Findable(const sim::NavObject& object) const {
  for (const sim::StructureTree* tree : _trees)
    if (tree->Knows(object)) return true;
  return false;
}

// Follows the reference's component interface to its identificator and on to a navigator object;
// one withheld link gives null, and so does an object that no reachable tree knows.
sim::NavObject* Reach::PushTarget(sim::Component& reference) const {
  if (!reference.Offers(IID_QUVIPLMComponent) ||
      reference.GivesNull(sim::NullCall::GetAdpIdentificator) ||
      !reference.GetIdentificator().Offers(IID_QUVIAdpPLMIdentificator))
    return nullptr;
  sim::NavObject* object = reference.GetNavObject();
  return object && Findable(*object) ? object : nullptr;
}

// Unlike PushTarget, this does not test the component interface, and the identificator comes
// through a host-wide call, so a different null fault cuts it off.
sim::NavObject* Reach::ModifTarget(sim::Component& component) const {
  if (_host.GivesNull(sim::NullCall::GetAdpIdentificatorFromPLMID) ||
      !component.GetIdentificator().Offers(IID_QUVIAdpPLMIdentificator))
    return nullptr;
  sim::NavObject* object = component.GetNavObject();
  return object && Findable(*object) ? object : nullptr;
}

std::string CheckPushed(sim::Host& host, const Reach& reach) {
  sim::Operation& operation = host.GetPlm().GetOperation();
  for (const sim::Operation::Pair& pair : operation.Pairs()) {
    sim::NavObject* object = reach.PushTarget(*pair.reference);
    if (!object || !object->Offers(IID_QUVIRLKNavObjAttrWrite)) continue;
    for (const sim::Operation::Attribute& attribute : operation.Attributes(*pair.reference)) {
      // A value never handed out as a parameter is withheld by none.
      if (attribute.parm && !attribute.parm->Offers(IID_QUVIRuxParm)) continue;
      // The navigator holds text, so the number is compared in its std::to_string form: -3 must
      // show as "-3". An attribute that the object does not show at all is a mismatch too.
      const std::string expected = std::to_string(attribute.value);
      const std::optional<std::string> shown = object->Value(attribute.name);
      if (!shown || *shown != expected)
        return object->Label() + " shows " + attribute.name + "=" + (shown ? *shown : "nothing") +
               " after an expand, the operation holds " + expected;
    }
  }
  return {};
}

namespace {

// The occurrence that the library reaches through QUVIImmOccurrenceNavigate.
sim::Occurrence* Navigable(sim::Occurrence* occurrence) {
  return occurrence && occurrence->Offers(IID_QUVIImmOccurrenceNavigate) ? occurrence : nullptr;
}

// Children without the navigation interface are left out together with everything below them. The
// starting occurrence is not tested here, so the caller passes one that is navigable.
void Collect(sim::Occurrence& occurrence, std::vector<sim::Occurrence*>& branch) {
  // Iterative pre-order: deep chains would otherwise cost deep recursion.
  std::vector<sim::Occurrence*> pending{&occurrence};
  while (!pending.empty()) {
    sim::Occurrence* current = pending.back();
    pending.pop_back();
    branch.push_back(current);
    const auto& children = current->Children();
    // Pushed last to first so that the stack pops the first child next: children A and B come out
    // as A, A's descendants, then B.
    for (auto child = children.rbegin(); child != children.rend(); ++child)
      if (Navigable(*child)) pending.push_back(*child);
  }
}

}  // namespace

namespace {

// The component interface that a host call hands out for the object, as the
// library sees it: the object's own, unless withheld.
sim::Component* Offered(sim::Component* component) {
  return component && component->Offers(IID_QUVIPLMComponent) ? component : nullptr;
}

// The duplication filter: a folder whose alias is a special folder's is no
// candidate.
bool Candidate(sim::Component& component) {
  const std::string* shown = component.Alias();
  // A withheld alias interface counts as having no alias, so such a folder stays a candidate
  // whatever its text is.
  const bool alias = shown && component.Offers(IID_QUVIAlias);
  const std::string text = alias ? *shown : std::string();
  // FolderSecond is tested first, so a component with both flags follows this substring rule,
  // which refuses "X_Working_Area". The rule below compares whole texts, so "Results 2" would pass
  // there.
  if (component.FolderSecond()) return !alias || text.find("_Working_Area") == std::string::npos;
  if (!component.FolderFirst()) return true;
  return !alias || (text != "Selected Objects" && text != "Results");
}

}  // namespace

std::vector<PairKey> WalkPairs(sim::Host& host, QUVBaseUnknown* expanded) {
  std::vector<PairKey> pairs;
  // An empty result means that the expand must add no pair, not that the check is skipped.
  if (host.GivesNull(sim::NullCall::GetObject)) return pairs;
  sim::Occurrence* start = Navigable(sim::OccurrenceOf(expanded));
  if (!start) return pairs;
  // The expanded node's component: its instance's if it has an instance,
  // else its reference's. Without one nothing is walked.
  sim::Component* instance =
      start->GivesNull(sim::NullCall::GetInstance) ? nullptr : start->Instance();
  sim::Component* reference =
      start->GivesNull(sim::NullCall::GetReference) ? nullptr : &start->Reference();
  // The instance decides when there is one: if it withholds its interface nothing is walked, even
  // though the reference may offer its own.
  if (!(instance ? Offered(instance) : Offered(reference))) return pairs;

  std::vector<sim::Occurrence*> pending{start};
  while (!pending.empty()) {
    sim::Occurrence* occurrence = pending.back();
    pending.pop_back();
    // A null reference loses this pair but not the subtree, since the children are pushed below in
    // either case. The contents of a folder that Candidate refuses are walked for the same reason.
    if (!occurrence->GivesNull(sim::NullCall::GetReference)) {
      sim::Component* referenceComponent = Offered(&occurrence->Reference());
      sim::Component* instanceComponent = Offered(
          occurrence->GivesNull(sim::NullCall::GetInstance) ? nullptr : occurrence->Instance());
      if (referenceComponent && Candidate(*referenceComponent))
        pairs.emplace_back(referenceComponent, instanceComponent);
    }
    const auto& children = occurrence->Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
      if (Navigable(*child)) pending.push_back(*child);
  }
  return pairs;
}

BranchRemoval RemovalOf(const std::vector<QUVBaseUnknown*>& objects) {
  BranchRemoval removal;
  std::vector<PairKey>& pairs = removal.pairs;
  // Shared by all the objects of the notification, so a father reached from two removed siblings
  // adds one listing, not two.
  std::set<const sim::Occurrence*> listedFathers;
  for (QUVBaseUnknown* object : objects) {
    sim::Occurrence* top = Navigable(sim::OccurrenceOf(object));
    if (!top) continue;
    // Climbs while the branch is its father's only child. If A has the one child B, and B has
    // children C and D, removing C lists B and stops with C on top. Without D, B becomes the top,
    // A is listed, and the climb goes on from A.
    for (;;) {
      sim::Occurrence* father =
          top->GivesNull(sim::NullCall::GetFather) ? nullptr : Navigable(top->Father());
      if (!father) break;
      if (listedFathers.insert(father).second) ++removal.listings;
      // Counts the children that cannot be navigated as well, so a withheld sibling still stops
      // the climb.
      if (father->Children().size() != 1) break;
      top = father;
    }
    std::vector<sim::Occurrence*> branch;
    Collect(*top, branch);
    // Counted for each object even where branches overlap: two objects that end at the same top of
    // 3 occurrences add 6 listings, and their pairs appear twice.
    removal.listings += static_cast<long>(branch.size());
    for (sim::Occurrence* occurrence : branch) {
      if (occurrence->GivesNull(sim::NullCall::GetReference)) continue;
      sim::Component& reference = occurrence->Reference();
      // No Candidate test here, unlike in WalkPairs: a folder that an expand passes over is still
      // among the pairs of a removal.
      if (!reference.Offers(IID_QUVIPLMComponent)) continue;
      sim::Component* instance =
          occurrence->GivesNull(sim::NullCall::GetInstance) ? nullptr : occurrence->Instance();
      // A withheld instance becomes null, so the pair is (reference, null) and does not equal one
      // stored with its instance.
      if (instance && !instance->Offers(IID_QUVIPLMComponent)) instance = nullptr;
      pairs.emplace_back(&reference, instance);
    }
  }
  return removal;
}

std::string CheckModified(const Reach& reach, const std::vector<sim::Modification>& modified) {
  for (const sim::Modification& modification : modified) {
    if (!modification.component) continue;
    sim::NavObject* object = reach.ModifTarget(*modification.component);
    if (!object || !object->Offers(IID_QUVIRLKNavObjAttrWrite)) continue;
    // Stops at the shorter list: three names with two values compare the first two, and a surplus
    // value has no name to be checked under.
    for (std::size_t j = 0; j < modification.names.size() && j < modification.values.size(); ++j) {
      const std::optional<std::string> shown = object->Value(modification.names[j]);
      if (!shown || *shown != modification.values[j])
        return object->Label() + " shows " + modification.names[j] + "=" +
               (shown ? *shown : "nothing") + " after a modification event that gave " +
               modification.values[j];
    }
  }
  return {};
}

std::vector<PairKey> PairsOf(const sim::Operation& operation) {
  std::vector<PairKey> pairs;
  for (const sim::Operation::Pair& pair : operation.Pairs())
    pairs.emplace_back(pair.reference, pair.instance);
  return pairs;
}

// The reference must not be null; a null instance prints as "-", so a reference with the id "R"
// alone gives "R/-".
std::string Describe(const PairKey& pair) {
  return pair.first->Id() + "/" + (pair.second ? pair.second->Id() : "-");
}

}  // namespace soak
