/*
 * Plays one random scenario against a simulated host, with an Entropy source deciding the
 * structure, the faults and the steps. Run sets up the host and hands over to Play, which makes
 * managers, takes steps and checks the host after each one. The tree, removal and modification
 * steps capture the host's state, publish, then compare the outcome with the model in Invariants.
 * The steps, the faults and the view snapshot share one list of occurrences, so it must be
 * refreshed after anything that builds nodes. The first failure is kept in _failure and ends the
 * play.
 */
#include "soak/Scenario.h"

#include <algorithm>
#include <map>

#include "QUVCallbackManager.h"
#include "QUVIPLMComponent.h"
#include "QUVImmNavRemoveBranchNotif.h"
#include "QUVImmNavTreeNotification.h"
#include "QUVPLMCopyRLKNavManager.h"
#include "QUVPLMOperationModifEvent.h"
#include "sim/Host.h"
#include "sim/core/TraceRegistry.h"
#include "sim/frame/Frame.h"
#include "sim/nav/NavObject.h"
#include "sim/nav/Navigator.h"
#include "sim/nav/Occurrence.h"
#include "sim/nav/StructureTree.h"
#include "sim/plm/Operation.h"
#include "sim/plm/Plm.h"
#include "soak/Faults.h"
#include "soak/Invariants.h"

namespace soak {

namespace {

const char* const kAttributeNames[] = {"duplicationStatus", "isViewToBeUpdated", "mass", "colour"};

template <class T>
T* Pick(Entropy& entropy, const std::vector<T*>& among) {
  // An empty list has no index to draw, so it gives null, which Base passes on.
  if (among.empty()) return nullptr;
  return among[entropy.Below(static_cast<std::uint32_t>(among.size()))];
}

QUVBaseUnknown* Base(sim::HostObject* object) { return object ? object->Self() : nullptr; }

}  // namespace

Scenario::Scenario(Entropy& entropy, const Limits& limits, Figures& figures)
    : _entropy(entropy), _limits(limits), _figures(figures) {}

Scenario::~Scenario() = default;

bool Scenario::Run() {
  _trace = std::make_unique<sim::TraceCapture>("PLMCopy", false);
  _host = std::make_unique<sim::Host>();
  _structure = RandomStructure(_entropy, _limits.structure);
  _host->Load(_structure);
  RefreshOccurrences();
  // Faults keeps a reference to _occurrences, not a copy, so it sees every later refresh and must
  // be gone before this object is.
  _faults = std::make_unique<Faults>(*_host, _entropy, _occurrences);
  if (_entropy.Chance(50)) SeedOperation();
  Play();
  // The counters are read here because the reset below destroys them with the Faults object.
  _figures.faults += _faults->Injected();
  for (const auto& kind : _faults->ByKind()) _figures.faultsByKind[kind.first] += kind.second;
  ++_figures.scenarios;
  // Managers go before their host; after a failure some may still be
  // subscribed where the host gives no event manager, which no longer
  // matters once the host is gone.
  _managers.clear();
  // Faults holds a reference to the host, so it goes first; the trace capture was opened before
  // the host and is closed after it.
  _faults.reset();
  _host.reset();
  _trace.reset();
  return _failure.empty();
}

void Scenario::Play() {
  const int initialManagers = _entropy.Between(1, 2);
  for (int i = 0; i < initialManagers; ++i) NewManager();
  // Gives 0 to 3 attempts. Inject returns an empty text when it draws a fault that is already on,
  // so fewer may take effect.
  const int initialFaults = static_cast<int>(_entropy.Below(4));
  for (int i = 0; i < initialFaults; ++i) {
    const std::string what = _faults->Inject();
    if (!what.empty()) Log("fault: " + what);
  }
  // The set-up is checked by itself, so that a failure there is not put down to the first step.
  CheckAfterStep();

  const int steps = _entropy.Between(1, _limits.steps);
  // Running out of entropy ends the steps but not the scenario: the managers are still deleted and
  // checked below.
  for (int i = 0; i < steps && _failure.empty() && !_entropy.Dry(); ++i) {
    Step();
    ++_figures.steps;
    if (_faults->Loose()) ++_figures.looseSteps;
    CheckAfterStep();
    _trace->Clear();
  }
  if (!_failure.empty()) return;

  // The host deletes its managers last, sometimes while faults are still on.
  if (_entropy.Chance(70)) _faults->LiftAll();
  while (!_managers.empty() && _failure.empty()) {
    // Managers go in random order, so a copy may be deleted before or after the one it was made
    // from.
    DeleteManager(_entropy.Below(static_cast<std::uint32_t>(_managers.size())));
    CheckAfterStep();
  }
  if (!_failure.empty()) return;
  // Runs with no manager left that could hold a reference, and before the audit is read, so that
  // whatever it reports there counts.
  _host->CheckReferences();
  if (!_host->GetAudit().Clean())
    Fail("once every manager is deleted: " + _host->GetAudit().Reports().front());
}

// One draw is compared with rising bounds, so a step's weight is the distance between its bound
// and the one before: 28 to 33 collapse, which is 6 values of 100, and the last line takes the 14
// from 86 up. Moving one bound shifts weight between two neighbours.
void Scenario::Step() {
  const std::uint32_t draw = _entropy.Below(100);
  if (draw < 24) return Expand(false);
  if (draw < 28) return Expand(true);
  if (draw < 34) return Collapse();
  if (draw < 38) return OddTreeNotification();
  if (draw < 52) return Remove();
  if (draw < 62) return Modify();
  if (draw < 66) return ModifyMany();
  if (draw < 67) return NullModification();
  if (draw < 70) return SilentChange();
  if (draw < 81) {
    const std::string what = _faults->Inject();
    return Log("fault: " + (what.empty() ? std::string("none new") : what));
  }
  if (draw < 86) return Log("fault: " + _faults->Lift());
  ManagerOperation();
}

// What the host does when the user expands a node: shows it expanded,
// builds its children the first time, then publishes the notification.
void Scenario::Expand(bool all) {
  sim::Occurrence* occurrence = RandomOccurrence();
  if (all) _host->GetNavigator().BuildAll(*occurrence);
  if (sim::TreeView* view = _host->GetFrame().CopyTreeView()) view->SetExpanded(occurrence, true);
  _host->GetNavigator().Build(*occurrence);
  // Building may have added occurrences, and the snapshot that PublishTree takes must cover them.
  RefreshOccurrences();
  Log(std::string(all ? "expand all " : "expand ") + occurrence->Label());
  PublishTree(occurrence, 1);
}

void Scenario::Collapse() {
  sim::Occurrence* occurrence = RandomOccurrence();
  if (sim::TreeView* view = _host->GetFrame().CopyTreeView()) view->SetExpanded(occurrence, false);
  Log("collapse " + occurrence->Label());
  // Status 0 does not count as handled in PublishTree, so a collapse must leave the operation as
  // it was.
  PublishTree(occurrence, 0);
}

void Scenario::OddTreeNotification() {
  static const int statuses[] = {1, 2, -1, 0, 1};
  // Two of the five entries are 1, so an unusual object also arrives with the status of a real
  // expand, not just with one that is turned down for its status.
  const int status = statuses[_entropy.Below(5)];
  QUVBaseUnknown* object = RandomObject();
  Log("tree notification " + std::to_string(status) + " on " + sim::LabelOf(object));
  PublishTree(object, status);
}

void Scenario::PublishTree(QUVBaseUnknown* object, int status) {
  sim::Operation& operation = _host->GetPlm().GetOperation();
  const Reach reach(*_host, _faults->OperationCurrent());
  // An expand is handled when the status is 1, the operation can be reached and at least one
  // manager is subscribed. If one of these is missing, the operation must keep both its pairs and
  // its update count.
  const bool handled =
      status == 1 && reach.Operation() &&
      Subscribed(QUVImmNavTreeNotification::ClassName(), &_host->GetNavigator().Publisher());
  const std::vector<PairKey> before = PairsOf(operation);
  // Walked before publishing, so the model reads the same structure and faults that the handlers
  // are about to meet.
  const std::vector<PairKey> walked = handled ? WalkPairs(*_host, object) : std::vector<PairKey>();
  // The update count reveals an update that leaves the pairs as they were, which comparing the
  // pairs alone would miss.
  const int updates = operation.Updates();
  SnapshotViewState();

  _host->GetNavigator().PublishTree(object, status);

  const std::vector<PairKey> after = PairsOf(operation);
  if (handled) {
    ++_figures.expands;
    // The expand has been counted, but under a loose fault neither the pairs, the pushed values
    // nor the view state are compared.
    if (_faults->Loose()) return;
    // The size test must come first, because std::equal reads as many items from the new list as
    // the old one holds. Together they demand that the old pairs stay as a prefix: [P1, P2] may
    // become [P1, P2, P3] but not [P2, P1, P3].
    if (after.size() < before.size() || !std::equal(before.begin(), before.end(), after.begin()))
      return Fail("an expand took pairs out of the operation");
    // Looked up in the whole operation, not just among the new pairs, since a walked pair may have
    // been there before the expand.
    for (const PairKey& pair : walked)
      if (!operation.Holds(pair.first, pair.second))
        return Fail("pair " + Describe(pair) +
                    " of the expanded structure is not in the operation");
    // The operation appends what it accepts: the new pairs follow the old.
    for (auto pair = after.begin() + static_cast<std::ptrdiff_t>(before.size());
         pair != after.end(); ++pair)
      if (std::find(walked.begin(), walked.end(), *pair) == walked.end())
        return Fail("an expand added pair " + Describe(*pair) + ", which its walk does not offer");
    // Values are compared after the pairs, because CheckPushed goes through the pairs that the
    // operation holds now.
    const std::string pushed = CheckPushed(*_host, reach);
    if (!pushed.empty()) return Fail(pushed);
  } else if (after != before || operation.Updates() != updates) {
    return Fail("a tree notification that no manager may handle changed the operation");
  }
  CheckViewState();
}

void Scenario::Remove() {
  std::vector<QUVBaseUnknown*> objects;
  const int count = _entropy.Between(1, 3);
  std::string what = "remove";
  for (int i = 0; i < count; ++i) {
    // The draws are independent, so the list may hold null, the same object twice, or an
    // occurrence along with its own ancestor.
    QUVBaseUnknown* object = _entropy.Chance(85) ? RandomOccurrence() : RandomObject();
    objects.push_back(object);
    what += " " + sim::LabelOf(object);
  }
  // Six of the nine entries are 1. Mode 0 is the one that must do nothing; -1 and 2 are expected
  // to remove just as 1 does.
  static const short modes[] = {1, 1, 1, 1, 1, 1, 0, -1, 2};
  const short mode = modes[_entropy.Below(9)];
  Log(what + " mode " + std::to_string(mode));

  sim::Operation& operation = _host->GetPlm().GetOperation();
  const Reach reach(*_host, _faults->OperationCurrent());
  const bool handled =
      mode != 0 && reach.Operation() &&
      Subscribed(QUVImmNavRemoveBranchNotif::ClassName(), &_host->GetNavigator().Publisher());
  // Worked out before publishing, as the climbs and branches depend on the structure and faults of
  // this moment.
  const BranchRemoval model = handled ? RemovalOf(objects) : BranchRemoval();
  const std::vector<PairKey>& branch = model.pairs;
  const std::vector<PairKey> before = PairsOf(operation);
  const int updates = operation.Updates();
  // Each subscription does the whole work again, so the listings are multiplied: with 2 handlers
  // and a model of 5 listings, the journal must show 10.
  long handlers = 0;
  for (const Managed& managed : _managers)
    handlers +=
        _host->GetDispatch().Count(managed.manager.get(), &_host->GetNavigator().Publisher(),
                                   QUVImmNavRemoveBranchNotif::ClassName());

  // The journal counts the listings of children, which only the handlers make.
  sim::Journal& journal = _host->GetJournal();
  // Switched on for the publication alone, and cleared once counted so that these calls do not
  // enter the count of the next removal.
  journal.Enable(sim::Journal::Calls);
  _host->GetNavigator().PublishRemove(objects, mode);
  journal.Disable();
  const auto listings = static_cast<long>(journal.Containing(".GetChildOccurrences(").size());
  journal.Clear();

  const std::vector<PairKey> after = PairsOf(operation);
  if (!handled) {
    if (after != before || operation.Updates() != updates || listings != 0)
      Fail("a removal that no manager may handle changed the operation or listed children");
    return;
  }
  ++_figures.removals;
  if (_faults->Loose()) return;
  if (listings != handlers * model.listings)
    return Fail("a removal listed children " + std::to_string(listings) + " times, not " +
                std::to_string(handlers) + " handlers x " + std::to_string(model.listings));
  // Exactly the pairs of the grown branches go, the others stay in order.
  std::vector<PairKey> expected;
  // Keeps what the branch does not name: [P1, P2, P3] with P2 in the branch must become [P1, P3].
  // A branch pair that the operation did not hold changes nothing.
  for (const PairKey& pair : before)
    if (std::find(branch.begin(), branch.end(), pair) == branch.end()) expected.push_back(pair);
  if (after == expected) return;
  // The lists differ, so this looks for a pair that should have gone and names it; without one,
  // the general message below is given.
  for (const PairKey& pair : after)
    if (std::find(branch.begin(), branch.end(), pair) != branch.end())
      return Fail("pair " + Describe(pair) + " of the removed branch is still in the operation");
  Fail("a removal took out pairs outside the removed branch");
}

void Scenario::Modify() {
  sim::Component* component = Pick(_entropy, _host->GetPlm().Components());
  // Below(3) gives indexes 0 to 2, so this step does not draw the last name; the other steps that
  // set attributes can.
  const std::string name = kAttributeNames[_entropy.Below(3)];
  const auto value = static_cast<short>(_entropy.Between(-3, 400));
  Log("set " + component->Id() + "." + name + "=" + std::to_string(value));
  const Reach reach(*_host, _faults->OperationCurrent());
  // Unlike for an expand or a removal, the operation need not be reachable: a subscription to the
  // event is enough.
  const bool handled =
      Subscribed(QUVPLMOperationModifEvent::ClassName(), _host->GetPlm().ModifPublisher());
  SnapshotViewState();
  _host->SetAttribute(component->Id(), name, value);
  if (handled) {
    ++_figures.modifications;
    if (_faults->Loose()) return;
    // CheckModified takes a list, so the single change is wrapped as one modification with its
    // value as text.
    const std::string written =
        CheckModified(reach, {{component, {name}, {std::to_string(value)}, {}}});
    if (!written.empty()) return Fail(written);
  }
  CheckViewState();
}

// An event of several modified objects, some with more values than names
// and, rarely, with fewer.
void Scenario::ModifyMany() {
  std::vector<sim::Modification> modified;
  std::string what = "modification event:";
  const int objects = _entropy.Between(1, 3);
  for (int i = 0; i < objects; ++i) {
    sim::Component* component = Pick(_entropy, _host->GetPlm().Components());
    // A component listed twice could carry two values for one name, and the check would compare
    // the first with what the second had written. Repeats are dropped, so the event may hold fewer
    // objects than were drawn.
    bool repeated = false;
    for (const sim::Modification& earlier : modified) repeated |= earlier.component == component;
    if (repeated) continue;
    sim::Modification modification{component, {}, {}, {}};
    for (const char* name : kAttributeNames)
      if (_entropy.Chance(40)) {
        modification.names.emplace_back(name);
        // An empty text is a value like any other: CheckModified expects the attribute to show it,
        // not to be missing.
        modification.values.push_back(
            _entropy.Chance(10) ? std::string() : std::to_string(_entropy.Between(-9, 999)));
      }
    // Adds a value with no name at its index: with the name "mass" and the values "5" and "99",
    // CheckModified compares just the "5". The removal below may take it off again or, without it,
    // leave the last name with no value.
    if (_entropy.Chance(20)) modification.values.emplace_back("99");
    if (!modification.values.empty() && _entropy.Chance(5)) modification.values.pop_back();
    what += " " + component->Id() + "(" + std::to_string(modification.names.size()) + " names, " +
            std::to_string(modification.values.size()) + " values)";
    modified.push_back(modification);
  }
  Log(what);
  const Reach reach(*_host, _faults->OperationCurrent());
  const bool handled =
      Subscribed(QUVPLMOperationModifEvent::ClassName(), _host->GetPlm().ModifPublisher());
  SnapshotViewState();
  _host->GetPlm().PublishModifications(modified);
  if (handled) {
    ++_figures.modifications;
    if (_faults->Loose()) return;
    const std::string written = CheckModified(reach, modified);
    if (!written.empty()) return Fail(written);
  }
  CheckViewState();
}

void Scenario::NullModification() {
  Log("null modification event");
  int writes = 0;
  // Writes are summed over all the navigator's objects, so a write shows without knowing which
  // object took it.
  for (const sim::NavObject* object : _host->GetNavigator().Objects()) writes += object->Writes();
  const int refreshes = _host->GetPlm().CompassRefreshes();
  // Goes straight to the dispatch, since PublishModifications takes a list, which cannot stand for
  // a null event.
  _host->GetDispatch().Publish(_host->GetPlm().ModifPublisher(),
                               QUVPLMOperationModifEvent::ClassName(), nullptr);
  int after = 0;
  for (const sim::NavObject* object : _host->GetNavigator().Objects()) after += object->Writes();
  if (after != writes || _host->GetPlm().CompassRefreshes() != refreshes)
    Fail("a null modification event wrote values or refreshed the compass");
}

// The operation changes a value without an event; the next handled expand
// must bring it into the navigator all the same.
void Scenario::SilentChange() {
  sim::Component* component = Pick(_entropy, _host->GetPlm().Components());
  const std::string name = kAttributeNames[_entropy.Below(4)];
  const auto value = static_cast<short>(_entropy.Between(-3, 400));
  Log("the operation sets " + component->Id() + "." + name + "=" + std::to_string(value));
  // Nothing is compared here. CheckPushed can do so after a later handled expand, provided the
  // component is the reference of a pair in the operation.
  _host->GetPlm().GetOperation().Set(*component, name, value);
}

// An operation that holds pairs before any expand, as one that the copy
// command filled earlier: the pairs of some occurrences of a fully built
// root, with an attribute now and then.
void Scenario::SeedOperation() {
  const auto& roots = _host->GetNavigator().Roots();
  // This creates occurrences, so the refresh must follow before the loop below can reach them.
  _host->GetNavigator().BuildAll(*roots[_entropy.Below(static_cast<std::uint32_t>(roots.size()))]);
  RefreshOccurrences();
  sim::Operation& operation = _host->GetPlm().GetOperation();
  auto componentOf = [](sim::Component* component) {
    // Starts as null, so a missing instance gives null without a query. A pointer that is handed
    // out carries a reference, which the loop releases once AddComponent is done with it.
    void* out = nullptr;
    if (component) component->Query(IID_QUVIPLMComponent, &out);
    return static_cast<QUVIPLMComponent*>(out);
  };
  int seeded = 0;
  for (sim::Occurrence* occurrence : _occurrences) {
    if (!_entropy.Chance(40)) continue;
    QUVIPLMComponent* reference = componentOf(&occurrence->Reference());
    QUVIPLMComponent* instance = componentOf(occurrence->Instance());
    // A result of 0 counts as a pair taken in, so the logged number leaves out what the operation
    // refused.
    if (reference && operation.AddComponent(reference, instance) == 0) ++seeded;
    if (reference) reference->Release();
    if (instance) instance->Release();
    // Drawn independently of the pair, so a value may be set for a reference whose pair was not
    // accepted.
    if (_entropy.Chance(30))
      operation.Set(occurrence->Reference(), kAttributeNames[_entropy.Below(4)],
                    static_cast<short>(_entropy.Between(0, 9)));
  }
  Log("the operation holds " + std::to_string(seeded) + " pairs");
}

void Scenario::ManagerOperation() {
  ++_figures.managerOperations;
  // With no manager there is nothing to copy, assign or delete, and no index to draw.
  if (_managers.empty()) return NewManager();
  // This refers to an element of the vector, which a push_back may move. The cases that add a
  // manager therefore return without using it again.
  Managed& some = _managers[_entropy.Below(static_cast<std::uint32_t>(_managers.size()))];
  // Draws 5 and 6 both fall to the default, so a deletion gets two of the seven values.
  switch (_entropy.Below(7)) {
    case 0:
      return NewManager();
    case 1: {
      if (_managers.size() >= static_cast<std::size_t>(_limits.managers)) return;
      Log("copy a manager");
      Managed copy;
      copy.manager = std::make_unique<QUVPLMCopyRLKNavManager>(*some.manager);
      // The source's publisher is recorded but not its subscription flags. CheckReferences then
      // expects the copy to hold a reference of its own on that publisher.
      copy.publisher = some.publisher;
      _managers.push_back(std::move(copy));
      return;
    }
    case 2: {
      Managed& other = _managers[_entropy.Below(static_cast<std::uint32_t>(_managers.size()))];
      Log(&other == &some ? "assign a manager to itself" : "assign a manager");
      *some.manager = *other.manager;
      // Taking over another publisher is recorded as ending the modification subscription; with
      // the same one, as in a self-assignment, it stays. The navigator flag is left alone either
      // way.
      if (some.publisher != other.publisher) {
        some.modifSubscribed = false;
        some.publisher = other.publisher;
      }
      return;
    }
    case 3:
      Log("AddCallbackToExpand");
      some.manager->AddCallbackToExpand();
      // With no event manager the flag keeps its earlier value. A repeated call leaves it at true,
      // and CheckManagers then expects one subscription of each kind, not two.
      if (_host->GetNavigator().GetEventManager()) some.navSubscribed = true;
      return;
    case 4: {
      QUVBaseUnknown* publisher = RandomPublisher();
      Log("AddCallback(" + sim::LabelOf(publisher) + ")");
      some.manager->AddCallback(publisher);
      // A null publisher leaves the record alone: the manager is expected to keep its former
      // publisher and subscription.
      if (publisher) {
        some.publisher = publisher;
        some.modifSubscribed = true;
      }
      return;
    }
    default:
      // The element's distance from the start of the vector is its index, which DeleteManager
      // needs.
      return DeleteManager(static_cast<std::size_t>(&some - _managers.data()));
  }
}

// Made as the copy command makes it, with now and then a subscription left
// out or given a publisher of another kind.
void Scenario::NewManager() {
  // At the limit nothing is made and nothing is logged.
  if (_managers.size() >= static_cast<std::size_t>(_limits.managers)) return;
  const auto& trees = _host->GetNavigator().Trees();
  Managed made;
  made.manager =
      std::make_unique<QUVPLMCopyRLKNavManager>(trees.empty() ? nullptr : trees[0]->TOS());
  std::string what = "new manager";
  if (_entropy.Chance(85)) {
    made.manager->AddCallbackToExpand();
    // Recorded as things stand at the call, since a fault may take the event manager away or bring
    // it back later.
    made.navSubscribed = _host->GetNavigator().GetEventManager() != nullptr;
    what += ", AddCallbackToExpand";
  }
  if (_entropy.Chance(85)) {
    QUVBaseUnknown* publisher =
        _entropy.Chance(85) ? _host->GetPlm().ModifPublisher() : RandomPublisher();
    made.manager->AddCallback(publisher);
    if (publisher) {
      made.publisher = publisher;
      made.modifSubscribed = true;
    }
    what += ", AddCallback(" + sim::LabelOf(publisher) + ")";
  }
  Log(what);
  _managers.push_back(std::move(made));
}

void Scenario::DeleteManager(std::size_t index) {
  const bool eventManager = _host->GetNavigator().GetEventManager() != nullptr;
  Log(std::string("delete a manager") + (eventManager ? "" : " without an event manager"));
  // The flag and the address are taken before the erase, which destroys the manager and moves the
  // later ones down. From then on the address serves as a key for the dispatch.
  const bool navSubscribed = _managers[index].navSubscribed;
  const QUVBaseUnknown* gone = _managers[index].manager.get();
  _managers.erase(_managers.begin() + static_cast<std::ptrdiff_t>(index));
  // Without an event manager the destructor cannot end the navigator
  // subscriptions; the host then drops what its dead subscriber left.
  sim::Dispatch& dispatch = _host->GetDispatch();
  auto* subscriber = const_cast<QUVBaseUnknown*>(gone);
  const int left = dispatch.Count(subscriber);
  // Two are left when the navigator subscriptions cannot be ended: the tree and the removal
  // notification. The modification subscription must be gone in either case.
  const int expected = navSubscribed && !eventManager ? 2 : 0;
  if (left != expected)
    return Fail("a deleted manager left " + std::to_string(left) + " subscriptions, not " +
                std::to_string(expected));
  // Subscriptions left in place would lead the next publication to a deleted manager.
  if (left) dispatch.RemoveSubscriber(subscriber, &_host->GetNavigator().Publisher());
}

// Six values of ten give the modification publisher, two give null and two a structure tree, which
// also comes out as null when there is none.
QUVBaseUnknown* Scenario::RandomPublisher() {
  const std::uint32_t draw = _entropy.Below(10);
  if (draw < 6) return _host->GetPlm().ModifPublisher();
  if (draw < 8) return nullptr;
  return Base(Pick(_entropy, _host->GetNavigator().Trees()));
}

// Any object that a notification may carry: null, no occurrence, or one.
QUVBaseUnknown* Scenario::RandomObject() {
  switch (_entropy.Below(5)) {
    case 0:
      return nullptr;
    case 1:
      return Base(Pick(_entropy, _host->GetPlm().Components()));
    case 2:
      return Base(Pick(_entropy, _host->GetNavigator().Objects()));
    case 3:
      return Base(Pick(_entropy, _host->GetNavigator().Trees()));
    default:
      return RandomOccurrence();
  }
}

// Gives null for an empty list. Expand and Collapse use the result unchecked, so the list must
// hold an occurrence while steps run.
sim::Occurrence* Scenario::RandomOccurrence() { return Pick(_entropy, _occurrences); }

void Scenario::RefreshOccurrences() {
  // An unchanged count is taken as an unchanged structure, which saves the walk. This relies on
  // nodes being added, not exchanged for others in equal number.
  if (_occurrences.size() == _host->GetNavigator().OccurrenceCount()) return;
  _occurrences.clear();
  // Reversed, as the children are below, so that the list comes out in pre-order from the first
  // root. No interface is tested here, unlike in the walks of the model, so withheld occurrences
  // are listed as well.
  std::vector<sim::Occurrence*> pending(_host->GetNavigator().Roots().rbegin(),
                                        _host->GetNavigator().Roots().rend());
  while (!pending.empty()) {
    sim::Occurrence* occurrence = pending.back();
    pending.pop_back();
    _occurrences.push_back(occurrence);
    const auto& children = occurrence->Children();
    pending.insert(pending.end(), children.rbegin(), children.rend());
  }
}

// Asks the dispatch, not the recorded flags, so the answer follows the subscriptions that really
// exist. One subscribed manager is enough.
bool Scenario::Subscribed(const char* event, QUVBaseUnknown* publisher) const {
  for (const Managed& managed : _managers)
    if (_host->GetDispatch().Count(managed.manager.get(), publisher, event) > 0) return true;
  return false;
}

void Scenario::CheckAfterStep() {
  if (!_failure.empty()) return;
  if (!_host->GetAudit().Clean()) return Fail(_host->GetAudit().Reports().front());
  if (_host->GetPerf().Open() != 0) return Fail("a performance event was left open");
  // CheckReferences runs even when this fails, but Fail keeps the earlier message.
  CheckManagers();
  CheckReferences();
}

// Each manager is subscribed exactly as its history of calls says.
void Scenario::CheckManagers() {
  const sim::Dispatch& dispatch = _host->GetDispatch();
  QUVBaseUnknown* events = &_host->GetNavigator().Publisher();
  for (const Managed& managed : _managers) {
    QUVBaseUnknown* manager = managed.manager.get();
    // The navigator flag stands for two subscriptions, tree and removal, so it counts twice in the
    // total: a manager with both flags set has 2 * 1 + 1 = 3.
    const int nav = managed.navSubscribed ? 1 : 0;
    const int modif = managed.modifSubscribed ? 1 : 0;
    const int tree = dispatch.Count(manager, events, QUVImmNavTreeNotification::ClassName());
    const int remove = dispatch.Count(manager, events, QUVImmNavRemoveBranchNotif::ClassName());
    const int modifs = managed.publisher ? dispatch.Count(manager, managed.publisher,
                                                          QUVPLMOperationModifEvent::ClassName())
                                         : 0;
    // The total also catches a subscription on a publisher that the record no longer names, which
    // the three single counts would miss.
    if (tree != nav || remove != nav || modifs != modif ||
        dispatch.Count(manager) != 2 * nav + modif)
      return Fail("a manager has " + std::to_string(tree) + " tree, " + std::to_string(remove) +
                  " removal and " + std::to_string(modifs) + " modification subscriptions (" +
                  std::to_string(dispatch.Count(manager)) + " in all), not " + std::to_string(nav) +
                  ", " + std::to_string(nav) + " and " + std::to_string(modif));
  }
}

// Between notifications the only references that others hold are the
// managers' references on their publishers.
void Scenario::CheckReferences() {
  std::map<sim::HostObject*, unsigned long> held;
  // Each manager accounts for one reference, so two that share a publisher make 2 there, whether
  // or not they are subscribed to it.
  for (const Managed& managed : _managers)
    if (managed.publisher) ++held[sim::HostObjectOf(managed.publisher)];
  for (const auto& entry : held)
    if (entry.first->Extra() != entry.second)
      return Fail(entry.first->Label() + " has " + std::to_string(entry.first->Extra()) +
                  " references besides the host's, the managers hold " +
                  std::to_string(entry.second));
  const std::vector<std::string> referenced = _host->StillReferenced();
  // Each held object has passed its own count by now, so a list of another length means that
  // something besides the publishers is referenced.
  if (referenced.size() != held.size()) {
    std::string labels;
    for (const std::string& label : referenced) labels += " " + label;
    Fail("between notifications these are referenced:" + labels);
  }
}

// Redrawing an object keeps its occurrences expanded or collapsed as they
// were. This is checked where the library reads and restores that state in
// the copy window's own view: with no editor selected, and a view to read.
void Scenario::SnapshotViewState() {
  sim::Window& window = _host->GetFrame().CopyWindow();
  _checkViewState = !_host->GetFrame().SelectedEditor() && window.View() &&
                    !window.GivesNull(sim::NullCall::GetView);
  _viewState.clear();
  if (!_checkViewState) return;
  // Entry i belongs to _occurrences[i], so the list must not be refreshed between this and
  // CheckViewState.
  for (sim::Occurrence* occurrence : _occurrences)
    _viewState.push_back(window.View()->Expanded(occurrence));
}

void Scenario::CheckViewState() {
  // The flag from the snapshot also says that the window had a view then, which is why the view is
  // used below without a test.
  if (!_checkViewState || !_failure.empty() || _faults->Loose()) return;
  sim::TreeView* view = _host->GetFrame().CopyWindow().View();
  for (std::size_t i = 0; i < _viewState.size(); ++i)
    if (view->Expanded(_occurrences[i]) != _viewState[i])
      return Fail(_occurrences[i]->Label() + " was shown " +
                  (_viewState[i] ? "expanded" : "collapsed") + " and is not after the redraw");
}

void Scenario::Fail(const std::string& what) {
  // Later failures may follow from the first, so they are dropped. The number is that of the log
  // lines so far, which include the set-up's managers and faults, so it can be higher than the
  // count of steps.
  if (_failure.empty()) _failure = "step " + std::to_string(_log.size()) + ": " + what;
}

void Scenario::Log(std::string line) { _log.push_back(std::move(line)); }

}  // namespace soak
