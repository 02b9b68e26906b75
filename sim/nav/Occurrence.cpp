/*
 * Answers navigation calls on an occurrence and records them when the journal is on. An occurrence
 * holds one component and one upward link, and _root decides how both are read: a root has its
 * reference and its tree there, any other its instance and its father. Tree and path are therefore
 * found by climbing the fathers instead of being stored. Both child listings turn to their
 * irregular versions when _irregular or _lazy is set, and otherwise append the built children in
 * order.
 */
#include "sim/nav/Occurrence.h"

#include <type_traits>

#include "QUVIImmContainedObject.h"
#include "QUVIPLMCacheCustomization.h"
#include "QUVIPLMNavVisuUpdate.h"
#include "sim/Host.h"
#include "sim/core/Tie.h"
#include "sim/nav/CallLine.h"
#include "sim/nav/StructureTree.h"
#include "sim/plm/Component.h"

namespace sim {

namespace {

class ContainedTie final : public Tie<QUVIImmContainedObject, Occurrence> {
 public:
  using Tie::Tie;
  HRESULT GetContainer(QUVBaseUnknown** container) override {
    return Owner().GetContainer(container);
  }
};

class CacheTie final : public Tie<QUVIPLMCacheCustomization, Occurrence> {
 public:
  using Tie::Tie;
  HRESULT Customize(int mode) override { return KeptOwner().Customize(mode); }
};

class VisuUpdateTie final : public Tie<QUVIPLMNavVisuUpdate, Occurrence> {
 public:
  using Tie::Tie;
};

// A host that hands out new ties gives this one at each query.
class NavigateTie final : public Tie<QUVIImmOccurrenceNavigate, Occurrence> {
 public:
  using Tie::Tie;
  HRESULT GetChildObjects(QUVListValQUVBaseUnknown_var& children, int mode) override {
    return Owner().GetChildObjects(children, mode);
  }
  HRESULT GetChildOccurrences(QUVListPtrQUVIImmOccurrenceNavigate& children, int mode) override {
    return Owner().GetChildOccurrences(children, mode);
  }
  HRESULT GetFather(QUVIImmOccurrenceNavigate** father) override {
    return Owner().GetFather(father);
  }
  HRESULT GetReference(QUVBaseUnknown** reference) override {
    return Owner().GetReference(reference);
  }
  HRESULT GetInstance(QUVBaseUnknown** instance) override { return Owner().GetInstance(instance); }
};

// Gives out one reference on object through *out, or leaves it null; by
// the object's own class, whose AddRef is then a direct call.
template <class HostClass>
HRESULT HandOut(HostClass* object, QUVBaseUnknown** out) {
  // Callers must have checked out for null, as it is written without a test.
  static_assert(std::is_final<HostClass>::value, "a direct AddRef needs a final class");
  *out = object;
  if (!object) return E_FAIL;
  // This reference belongs to the caller, who must release it.
  object->AddRef();
  return S_OK;
}

}  // namespace

// The occurrence itself answers for the navigation interface, or NavigateTie where the host hands
// out new ties; the other three interfaces are reached through ties made for them.
const InterfaceList Occurrence::kInterfaces = ListOf({
    Itself<NavigateTie>(Place::QUVIImmOccurrenceNavigate),
    Made<ContainedTie>(Place::QUVIImmContainedObject),
    Made<CacheTie>(Place::QUVIPLMCacheCustomization),
    Made<VisuUpdateTie>(Place::QUVIPLMNavVisuUpdate),
});

Component& Occurrence::Reference() const {
  return _root ? *_component : _component->InstancesReference();
}

// A root's upward link holds its tree, so _up.father must be read only after _root has been
// tested.
Occurrence* Occurrence::Father() const { return _root ? nullptr : _up.father; }

StructureTree& Occurrence::Tree() const {
  // The cost grows with the depth, which is why building a whole structure looks the tree up once,
  // at the top, and passes it on.
  const Occurrence* root = this;
  while (!root->_root) root = root->_up.father;
  return *root->_up.tree;
}

std::string Occurrence::Path() const {
  // Walked from the leaf so that deep structures cost no stored paths.
  std::vector<const Occurrence*> chain;
  // The chain holds at least this occurrence, so back() below is valid even for a root.
  for (const Occurrence* o = this; o; o = o->Father()) chain.push_back(o);
  std::string path = chain.back()->_component->Id();  // the root's reference
  // For b under a under the root R the chain is b, a, R: the path starts as "R", and the reversed
  // walk skips R and adds "/a" and "/b". Navigator::Find reads this same form.
  for (auto it = chain.rbegin() + 1; it != chain.rend(); ++it) {
    path += '/';
    path += (*it)->_component->Id();  // a child's instance
  }
  return path;
}

namespace {

// Apart from the listing: most occurrences, the leaves, have no children.
// The cast's reference goes into the list's own handle: a handle made first
// and copied in would add a reference and take it back. A journal of
// references keeps the lines of a handle made and copied in.
[[gnu::noinline]] void AppendObjects(OccurrenceSpan objects, QUVListValQUVBaseUnknown_var& list,
                                     bool copied) {
  // Room for all children is made at once, on top of what the caller's list already holds.
  list.Reserve(list.Size() + static_cast<int>(objects.size()));
  if (copied) {
    for (Occurrence* object : objects) list.Append(QUVBaseUnknown_var(object));
    return;
  }
  for (Occurrence* object : objects) {
    list.Append(QUVBaseUnknown_var());
    // The list counts from 1, so its size is the index of the handle just appended.
    list[list.Size()] = static_cast<QUVBaseUnknown*>(object);
  }
}

}  // namespace

HRESULT Occurrence::GetChildObjects(QUVListValQUVBaseUnknown_var& children, int mode) {
  // A lazy occurrence goes this way too, since its children may still have to be built before they
  // can be listed.
  if (_irregular != 0 || _lazy) return IrregularChildObjects(children, mode);
  Journal& journal = GetJournal();
  if (_childCount != 0) AppendObjects(Children(), children, journal.On(Journal::References));
  // Records the number of this occurrence's children, not the size of the list, which may have
  // held elements before the call.
  if (journal.On()) RecordCall(journal, *this, "GetChildObjects", Children().size(), mode);
  return S_OK;
}

// Leaves the list as it was and still gives S_OK when there are no children.
HRESULT Occurrence::GetChildOccurrences(QUVListPtrQUVIImmOccurrenceNavigate& children, int mode) {
  if (_irregular != 0 || _lazy) return IrregularChildOccurrences(children, mode);
  for (Occurrence* child : Children()) children.Append(child->Navigate());
  Journal& journal = GetJournal();
  if (journal.On()) RecordCall(journal, *this, "GetChildOccurrences", Children().size(), mode);
  return S_OK;
}

// A root has no father and gives null with E_FAIL, the same answer as when GivesNull asks for
// null.
HRESULT Occurrence::GetFather(QUVIImmOccurrenceNavigate** father) {
  if (!father) return E_INVALIDARG;
  *father = (!_root && !GivesNull(NullCall::GetFather)) ? _up.father->Navigate() : nullptr;
  Journal& journal = GetJournal();
  if (journal.On()) RecordCall(journal, *this, "GetFather", *father);
  return *father ? S_OK : E_FAIL;
}

HRESULT Occurrence::GetReference(QUVBaseUnknown** reference) {
  if (!reference) return E_INVALIDARG;
  // Reference() yields an object for every occurrence, so E_FAIL comes only from GivesNull.
  const HRESULT status =
      HandOut(GivesNull(NullCall::GetReference) ? nullptr : &Reference(), reference);
  Journal& journal = GetJournal();
  if (journal.On()) RecordCall(journal, *this, "GetReference", *reference);
  return status;
}

HRESULT Occurrence::GetInstance(QUVBaseUnknown** instance) {
  if (!instance) return E_INVALIDARG;
  // Instance() may itself be null, in which case HandOut leaves null in the caller's pointer and
  // gives E_FAIL.
  const HRESULT status = HandOut(GivesNull(NullCall::GetInstance) ? nullptr : Instance(), instance);
  Journal& journal = GetJournal();
  if (journal.On()) RecordCall(journal, *this, "GetInstance", *instance);
  return status;
}

HRESULT Occurrence::GetContainer(QUVBaseUnknown** container) {
  if (!container) return E_INVALIDARG;
  // The container is the structure tree, found by climbing to the root, so children deep down
  // answer with the same object as their root.
  const HRESULT status = HandOut(GivesNull(NullCall::GetContainer) ? nullptr : &Tree(), container);
  Journal& journal = GetJournal();
  if (journal.On()) RecordCall(journal, *this, "GetContainer", *container);
  return status;
}

HRESULT Occurrence::Customize(int mode) {
  // Only the number of calls is kept; the mode goes no further than the journal.
  ++_customizations;
  Journal& journal = GetJournal();
  if (journal.On()) RecordCall(journal, *this, "Customize", NoResult{}, mode);
  return S_OK;
}

Occurrence* OccurrenceOf(QUVBaseUnknown* pointer) {
  // HostObjectAs is the fallback for a pointer that KnownOccurrence does not recognise.
  if (Occurrence* known = KnownOccurrence(pointer)) return known;
  return HostObjectAs<Occurrence>(pointer);
}

}  // namespace sim
