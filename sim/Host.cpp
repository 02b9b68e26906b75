/*
 * Builds the host's three parts, fills them from a described product structure and plays the
 * user's actions on them. Load turns descriptions into components and then root occurrences;
 * Expand, Collapse and Remove look occurrences up by path, change the state concerned and publish
 * a notification through the navigator, while SetAttribute goes through the operation and
 * publishes through the Plm. A path, component or reference that cannot be found ends the process.
 */
#include "sim/Host.h"

#include <cstdio>
#include <cstdlib>

#include "QUVIPLMComponent.h"
#include "QUVPLMCopyDlgMngt.h"
#include "sim/frame/Frame.h"
#include "sim/nav/Navigator.h"
#include "sim/nav/Occurrence.h"
#include "sim/nav/ProductStructure.h"
#include "sim/plm/Operation.h"
#include "sim/plm/Plm.h"

namespace sim {

namespace {
[[noreturn]] void Fatal(const std::string& what) {
  // Since abort runs no destructors, a fatal error skips the teardown audit in ~Host.
  std::fprintf(stderr, "host: fatal: %s\n", what.c_str());
  std::fflush(stderr);
  std::abort();
}
}  // namespace

Host::Host() : HostCore(*this, _graveyard) {
  if (HostCore::Current()) Fatal("a second host was made while one is current");
  MakeCurrent(this);
  _plm = std::make_unique<Plm>(*this);
  _navigator = std::make_unique<Navigator>(*this);
  _frame = std::make_unique<Frame>(*this);
}

Host::~Host() {
  // Taken first, while the objects still exist to give their labels and counts.
  for (const std::string& label : StillReferenced())
    std::fprintf(stderr, "host audit: still referenced at teardown: %s\n", label.c_str());
  // This pointer is static and would otherwise outlast the host.
  QUVPLMCopyDlgMngt::s_pPLMCopyWindow = nullptr;
  MakeCurrent(nullptr);
  _frame.reset();
  _navigator.reset();
  _plm.reset();
  // Destructors only: the memory belongs to the arena, which goes with the base class after this
  // body.
  ForEachMade([](HostObject& object) { object.~HostObject(); });
  _madeBlocks.clear();
  _madeNext = _madeEnd = nullptr;
  _made = 0;
}

// The new slots are uninitialised; ForEachMade stays below _made and so reads none of them. With
// 4096 slots to a block, the object at index 4096 opens the second block at slot 0.
void Host::NewMadeBlock() {
  _madeBlocks.emplace_back(new HostObject*[kMadeBlock]);
  _madeNext = _madeBlocks.back().get();
  _madeEnd = _madeNext + kMadeBlock;
}

std::vector<std::string> Host::StillReferenced() const {
  std::vector<std::string> labels;
  ForEachMade([&](const HostObject& object) {
    if (object.Extra() > 0)
      labels.push_back(object.Label() + " (" + std::to_string(object.Extra()) + " extra)");
  });
  // Objects made for one caller are not in the made list, so they add a single line with their
  // number.
  if (_graveyard.Live() > 0)
    labels.push_back(std::to_string(_graveyard.Live()) + " objects made for one caller");
  return labels;
}

void Host::CheckReferences() {
  ForEachMade([this](const HostObject& object) {
    if (object.Extra() > 0) GetAudit().StillReferenced(object.Label(), object.Extra());
  });
  _graveyard.ReportLive(GetAudit());
}

void Host::Load(const ProductStructure& structure) {
  Plm& plm = GetPlm();
  // Components already present count too: on an empty Plm, two references with one instance
  // between them give referenceCount 2 and count 3.
  const std::size_t referenceCount = plm.Components().size() + structure.references.size();
  std::size_t count = referenceCount;
  for (const ReferenceDescription& described : structure.references)
    count += described.instances.size();
  plm.Reserve(count, referenceCount);
  GetNavigator().ReserveObjects(structure.references.size());
  std::vector<Component*> references;
  references.reserve(structure.references.size());
  // All references are made before any instance, so an instance may name a reference described
  // later in the structure.
  for (const ReferenceDescription& described : structure.references) {
    Component& reference = plm.AddComponent(Component::Kind::Reference, described.id);
    reference.SetAlias(described.alias);
    reference.SetFolder(described.folderFirst, described.folderSecond);
    if (!described.component) reference.Withhold(IID_QUVIPLMComponent);
    references.push_back(&reference);
  }
  for (std::size_t r = 0; r < structure.references.size(); ++r) {
    const ReferenceDescription& described = structure.references[r];
    Component& reference = *references[r];
    reference.Instances().reserve(described.instances.size());
    for (const InstanceDescription& instanceDescribed : described.instances) {
      Component* of = plm.Find(instanceDescribed.of);
      if (!of || !of->IsReference())
        Fatal("instance " + instanceDescribed.id + " of unknown reference " + instanceDescribed.of);
      Component& instance = plm.AddComponent(Component::Kind::Instance, instanceDescribed.id);
      instance.SetOf(of);
      // The size before the push is the zero-based position: the first instance gets 0, the second
      // 1.
      instance.SetPosition(reference.Instances().size());
      instance.SetAlias(instanceDescribed.id);
      if (!instanceDescribed.component) instance.Withhold(IID_QUVIPLMComponent);
      reference.Instances().push_back(&instance);
    }
  }
  // Roots come last, when every reference already has its instances.
  for (const RootDescription& root : structure.roots) {
    Component* reference = plm.Find(root.reference);
    if (!reference || !reference->IsReference())
      Fatal("root of unknown reference " + root.reference);
    GetNavigator().AddRoot(*reference, GetNavigator().Tree(root.tree));
  }
}

Occurrence* Host::Find(const std::string& path) { return GetNavigator().Find(path); }

Occurrence& Host::At(const std::string& path) {
  Occurrence* occurrence = Find(path);
  if (!occurrence) Fatal("no built occurrence at " + path);
  return *occurrence;
}

void Host::Expand(const std::string& path) { Expand(At(path)); }

void Host::Expand(Occurrence& occurrence) {
  // The view changes and the children are built before publishing, so a subscriber that asks
  // during the notification finds the new state. Without a copy tree view the notification still
  // goes out.
  if (TreeView* view = GetFrame().CopyTreeView()) view->SetExpanded(&occurrence, true);
  GetNavigator().Build(occurrence);
  GetNavigator().PublishTree(&occurrence, 1);
}

void Host::Collapse(const std::string& path) {
  Occurrence& occurrence = At(path);
  if (TreeView* view = GetFrame().CopyTreeView()) view->SetExpanded(&occurrence, false);
  GetNavigator().PublishTree(&occurrence, 0);
}

void Host::Remove(const std::vector<std::string>& paths) {
  std::vector<QUVBaseUnknown*> objects;
  objects.reserve(paths.size());
  // Every path is resolved before anything is published, so a missing one stops the process with
  // no notification sent.
  for (const std::string& path : paths) objects.push_back(&At(path));
  GetNavigator().PublishRemove(std::move(objects), 1);
}

void Host::SetAttribute(const std::string& componentId, const std::string& name, short value) {
  Component* component = GetPlm().Find(componentId);
  if (!component) Fatal("no component " + componentId);
  // The value is set first because the event carries the resulting parameter; a value of 3 is
  // reported as the text "3".
  KnowledgeParm& parm = GetPlm().GetOperation().Set(*component, name, value);
  GetPlm().PublishModifications({{component, {name}, {std::to_string(value)}, {&parm}}});
}

}  // namespace sim
