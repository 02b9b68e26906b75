/*
 * Builds the structure that the host navigates and publishes the notifications about it. Every
 * occurrence made here passes through Register, which ties it to the one navigator object of its
 * reference, making that object when the first occurrence needs it. Children are built one level
 * at a time by BuildIn, and BuildAll repeats this from a stack of occurrences still to be visited.
 * Find walks a path down through the children built so far and builds none itself. A notification
 * is filled just before its dispatch, and a shared one is emptied right after.
 */
#include "sim/nav/Navigator.h"

#include <cstdio>
#include <cstdlib>

#include "QUVOrloExpandServices.h"
#include "sim/Host.h"
#include "sim/nav/NavObject.h"
#include "sim/nav/Occurrence.h"
#include "sim/nav/StructureTree.h"
#include "sim/plm/Component.h"
#include "sim/plm/Plm.h"

namespace sim {

int TreeNotification::GetOperation() {
  Touch();
  Journal& journal = GetJournal();
  if (journal.On()) journal.Record(Label(), "GetOperation", {}, std::to_string(_status));
  return _status;
}

// Fails when there is no object to give, either because GivesNull asks for null or because none is
// set, as after Reset(nullptr, 0).
HRESULT TreeNotification::GetObject(QUVBaseUnknown_var& object) {
  Touch();
  object = GivesNull(NullCall::GetObject) ? nullptr : _object;
  Journal& journal = GetJournal();
  if (journal.On()) journal.Record(Label(), "GetObject", {}, LabelOf(object));
  return object ? S_OK : E_FAIL;
}

HRESULT RemoveBranchNotification::GetObjectsMode(QUVListValQUVBaseUnknown_var& objects,
                                                 short& mode) {
  Touch();
  // Appended after whatever the caller's list already holds; the journal counts only this
  // notification's objects.
  for (QUVBaseUnknown* object : _objects) objects.Append(QUVBaseUnknown_var(object));
  mode = _mode;
  Journal& journal = GetJournal();
  if (journal.On())
    journal.Record(Label(), "GetObjectsMode", {},
                   std::to_string(_objects.size()) + ", " + std::to_string(_mode));
  return S_OK;
}

// These three objects are made once by the host and kept as plain pointers, which the navigator
// does not delete.
Navigator::Navigator(Host& host) : _host(host), _names(host.GetNames()) {
  _eventManager = &host.Make<EventManager>();
  _treeNotification = &host.Make<TreeNotification>();
  _removeNotification = &host.Make<RemoveBranchNotification>();
}

StructureTree& Navigator::Tree(const std::string& name) {
  // The null entry goes in first so that one lookup serves both finding and adding; it is filled
  // before the method returns.
  auto [entry, added] = _treeByName.try_emplace(name, nullptr);
  if (!added) return *entry->second;
  StructureTree& tree = _host.Make<StructureTree>(name);
  _trees.push_back(&tree);
  entry->second = &tree;
  return tree;
}

StructureTree* Navigator::FindTree(const std::string& name) const {
  auto found = _treeByName.find(name);
  return found == _treeByName.end() ? nullptr : found->second;
}

Occurrence& Navigator::AddRoot(Component& reference, StructureTree& tree) {
  Occurrence& root =
      Register(_host.Make<Occurrence>(reference, tree, TakeNumber()), reference, tree);
  _roots.push_back(&root);
  // try_emplace keeps the first root of an id: a second root of the same reference still joins
  // _roots, but a path goes on leading to the first.
  _rootById.try_emplace(reference.Id(), &root);
  _host.GetPlm().CopyRoots().push_back(&root);
  return root;
}

std::uint32_t Navigator::TakeNumber() {
  // The last number given is 4294967294. Checking before the increment keeps the counter from
  // wrapping to 0 and repeating numbers.
  if (_nextNumber == kNoNumber) {
    std::fprintf(stderr, "host: fatal: more than %u occurrences to number\n", kNoNumber);
    std::abort();
  }
  return _nextNumber++;
}

Occurrence& Navigator::Register(Occurrence& occurrence, Component& reference, StructureTree& tree) {
  if (_lazyChildren) occurrence.BuildWhenListed(true);
  // The object is looked up through the reference, so occurrences of one reference share it even
  // across trees, and _objects lists it once.
  NavObject* object = reference.ReferencesNavObject();
  if (!object) {
    object = &_host.Make<NavObject>(reference);
    reference.SetNavObject(object);
    _objects.push_back(object);
  }
  object->Occurrences().push_back(&occurrence);
  object->KnownTo(tree);
  ++_occurrenceCount;
  return occurrence;
}

void Navigator::Build(Occurrence& occurrence) {
  if (!occurrence.Built()) BuildIn(occurrence, occurrence.Tree());
}

void Navigator::BuildIn(Occurrence& occurrence, StructureTree& tree,
                        std::vector<Occurrence*>* below) {
  if (occurrence.Built()) return;
  // Marked before the test for instances, so that a leaf counts as built too and is not tried
  // again.
  occurrence.MarkBuilt();
  const std::vector<Component*>& instances = occurrence.Reference().Instances();
  if (instances.empty()) return;
  // Every child at once, in the host's arena, where the children live too:
  // no heap block per father, none grown.
  // NOLINTNEXTLINE(bugprone-sizeof-expression): the room is for pointers, as meant
  const std::size_t bytes = instances.size() * sizeof(Occurrence*);
  // The arena gives bare room for exactly one pointer per instance, so the instances must not
  // change in number while the loop fills it.
  auto** children =
      static_cast<Occurrence**>(_host.GetArena().Allocate(bytes, alignof(Occurrence*)));
  Occurrence** next = children;
  for (Component* instance : instances) {
    Component& reference = instance->InstancesReference();
    Occurrence& child = _host.Make<Occurrence>(occurrence, *instance, TakeNumber());
    *next++ = &Register(child, reference, tree);
    // Here, where the child's reference is at hand, rather than in a second
    // pass over the children.
    if (below) {
      // A leaf marked here never enters the stack, which spares BuildAll a turn for it.
      if (reference.Instances().empty())
        child.MarkBuilt();
      else
        below->push_back(&child);
    }
  }
  // Handed over only when every slot is filled. The slots follow the order of the instances, which
  // ChildOf relies on.
  occurrence.SetChildren(children, static_cast<std::uint32_t>(instances.size()));
}

void Navigator::BuildAll(Occurrence& top) {
  // The whole structure below stands in the top's tree.
  StructureTree& tree = top.Tree();
  // The stack takes the last child first: if the top has children A and B, both with instances, A
  // is numbered before B, but B's children are built and numbered before A's.
  std::vector<Occurrence*> pending{&top};
  while (!pending.empty()) {
    Occurrence* occurrence = pending.back();
    pending.pop_back();
    if (!occurrence->Built()) {
      BuildIn(*occurrence, tree, &pending);
      continue;
    }
    // Built before, by an expand: its children may not be.
    for (Occurrence* child : occurrence->Children()) {
      // A leaf, with no children and a reference of no instances, is
      // built once marked: most occurrences of a structure are leaves.
      if (child->Children().empty() && child->Reference().Instances().empty())
        child->MarkBuilt();
      else
        pending.push_back(child);
    }
  }
}

void Navigator::SetLazyChildren(bool on) {
  // The flag serves occurrences still to be made, through Register; the walk below brings those
  // already standing under the roots into line, for switching off as well as on.
  _lazyChildren = on;
  std::vector<Occurrence*> pending(_roots.begin(), _roots.end());
  while (!pending.empty()) {
    Occurrence* occurrence = pending.back();
    pending.pop_back();
    occurrence->BuildWhenListed(on);
    for (Occurrence* child : occurrence->Children()) pending.push_back(child);
  }
}

Occurrence* Navigator::Find(const std::string& path) const {
  const std::size_t slash = path.find('/');
  // Without a slash, find gives npos: substr then takes the whole path as the root's id and the
  // loop is skipped.
  auto root = _rootById.find(path.substr(0, slash));
  Occurrence* current = root == _rootById.end() ? nullptr : root->second;
  std::size_t start = slash;
  while (current && start != std::string::npos) {
    const std::size_t next = path.find('/', start + 1);
    // For "R/a/b" the first turn has start 1 and next 3 and cuts one character at 2, "a"; the
    // second has start 3 and no next, and takes the rest, "b".
    const std::string id =
        path.substr(start + 1, next == std::string::npos ? next : next - start - 1);
    current = ChildOf(*current, id);
    start = next;
  }
  return current;
}

Occurrence* Navigator::ChildOf(Occurrence& father, const std::string& instanceId) const {
  // Built children stand in the order of their reference's instances, so
  // that a path is found in one step per level however wide a level is.
  const OccurrenceSpan children = father.Children();
  if (Component* instance = _host.GetPlm().Find(instanceId)) {
    // The position is only a hint: the instance may belong to another father, so the child found
    // there counts only if it stands for that very instance.
    const std::size_t position = instance->Position();
    if (position < children.size() && children[position] &&
        children[position]->Instance() == instance)
      return children[position];
  }
  // A child that was not built here: the first one of that instance.
  for (Occurrence* child : children)
    if (child->Instance() && child->Instance()->Id() == instanceId) return child;
  // Also the answer for a child whose father has not been built yet.
  return nullptr;
}

void Navigator::PublishTree(QUVBaseUnknown* object, int status) {
  // Under real lifetimes each publication has a notification of its own,
  // which the host releases, and so frees, after the dispatch.
  TreeNotification& notification =
      _host.RealLifetimes() ? _host.MakePerCaller<TreeNotification>() : *_treeNotification;
  // Acquire and Drop bracket the whole use, so this method holds its own reference from filling
  // the notification until after the dispatch.
  notification.Acquire();
  notification.Reset(object, status);
  _host.GetDispatch().Publish(_eventManager, QUVImmNavTreeNotification::ClassName(), &notification);
  // The shared notification is used again, so it must not keep a pointer to this object between
  // publications; one made per caller keeps its content.
  if (!notification.PerCaller()) notification.Reset(nullptr, 0);
  notification.Drop();
}

void Navigator::PublishRemove(std::vector<QUVBaseUnknown*> objects, short mode) {
  RemoveBranchNotification& notification = _host.RealLifetimes()
                                               ? _host.MakePerCaller<RemoveBranchNotification>()
                                               : *_removeNotification;
  notification.Acquire();
  // The objects are moved into the notification, so the parameter must not be read after this.
  notification.Reset(std::move(objects), mode);
  _host.GetDispatch().Publish(_eventManager, QUVImmNavRemoveBranchNotif::ClassName(),
                              &notification);
  if (!notification.PerCaller()) notification.Reset({}, 0);
  notification.Drop();
}

}  // namespace sim

// The reference taken by Acquire belongs to the caller, who must release it. With no current host,
// or with the manager switched off, the caller gets null and E_FAIL.
HRESULT QUVOrloExpandServices::GetEventManager(QUVEventSubscriber** eventManager) {
  if (!eventManager) return E_INVALIDARG;
  *eventManager = nullptr;
  sim::Host* host = sim::Host::Current();
  sim::EventManager* manager = host ? host->GetNavigator().GetEventManager() : nullptr;
  if (manager) {
    manager->Acquire();
    *eventManager = manager;
  }
  if (host && host->GetJournal().On())
    host->GetJournal().Record("QUVOrloExpandServices", "GetEventManager", {},
                              sim::LabelOf(*eventManager));
  return manager ? S_OK : E_FAIL;
}
