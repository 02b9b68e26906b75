/*
 * Holds the state of one copy operation and answers the library's calls on it. A call comes in on
 * OperationTie, passes to the Operation that owns the tie, and there has its interface pointers
 * turned into components before anything is looked up. Pairs live in _pairs as two keys each,
 * while _pairEntries leads from a reference to the slots of its pairs, so the two and _livePairs
 * have to change together. Attributes go to the AttributeStore under the number of their name, and
 * _held with _heldNames remembers which names were ever set. Journal lines and re-entrant events
 * come after the state has changed.
 */
#include "sim/plm/Operation.h"

#include <cstdio>
#include <cstdlib>

#include "QUVIPLMComponent.h"
#include "sim/Host.h"
#include "sim/core/Tie.h"
#include "sim/plm/Component.h"
#include "sim/plm/Plm.h"

namespace sim {

namespace {

// The calls that the library makes per pair take the operation's body in
// (flatten).
class OperationTie final : public Tie<QUVIPLMOperation, Operation> {
 public:
  using Tie::Tie;
  [[gnu::flatten]] HRESULT AddComponent(QUVIPLMComponent* reference,
                                        QUVIPLMComponent* instance) override {
    return KeptOwner().AddComponent(reference, instance);
  }
  HRESULT RemoveComponent(QUVIPLMComponent* reference, QUVIPLMComponent* instance) override {
    return KeptOwner().RemoveComponent(reference, instance);
  }
  HRESULT GetComponents(QUVListPtrQUVIPLMComponent& references,
                        QUVListPtrQUVIPLMComponent& instances, int filter) override {
    return KeptOwner().GetComponents(references, instances, filter);
  }
  [[gnu::flatten]] HRESULT SetAttributeValue(QUVIPLMComponent* component, const QUVString& name,
                                             short value) override {
    return KeptOwner().SetAttributeValue(component, name, value);
  }
  [[gnu::flatten]] HRESULT GetAttributeValue(QUVIPLMComponent* component, const QUVString& name,
                                             short& value) override {
    return KeptOwner().GetAttributeValue(component, name, value);
  }
  HRESULT Update() override { return KeptOwner().Update(); }
  [[gnu::flatten]] HRESULT GetAttributes(const QUVPLMID& plmid, QUVListValQUVString& names,
                                         QUVListValQUVIRuxParm_var& values) override {
    return KeptOwner().GetAttributes(plmid, names, values);
  }
};

// Hands out one reference on the component's QUVIPLMComponent, or null.
QUVIPLMComponent* ComponentInterface(Component* component) {
  return component ? component->ComponentInterface() : nullptr;
}

}  // namespace

const InterfaceList Operation::kInterfaces = ListOf({
    Made<OperationTie>(Place::QUVIPLMOperation),
});

Operation::Operation(HostCore& core, std::string label)
    : Object(core),
      _names(core.GetHost().GetNames()),
      _label(std::move(label)),
      _attributes(core.GetHost()) {}

void Operation::Reserve(std::size_t components, std::size_t referenceKeys) {
  // A pair's entry is its reference's: the instances, keyed after, need none.
  _pairEntries.Reserve(referenceKeys);
  _attributes.Reserve(components);
}

// A snapshot in the order of adding: holes are skipped and keys resolved to pointers, so later
// changes to the operation don't reach the returned vector.
std::vector<Operation::Pair> Operation::Pairs() const {
  std::vector<Pair> pairs;
  pairs.reserve(_livePairs);
  const std::vector<Component*>& components = Components();
  for (const KeyedPair& pair : _pairs)
    if (pair.reference)
      pairs.push_back({ByKey(components, pair.reference), ByKey(components, pair.instance)});
  return pairs;
}

const std::vector<Component*>& Operation::Components() const {
  return GetHost().GetPlm().Components();
}

// A null reference is never held, but a null instance is a real question: it asks for the pair
// that was added without one.
bool Operation::Holds(const Component* reference, const Component* instance) const {
  const PairEntry* entry = reference ? _pairEntries.Find(*reference) : nullptr;
  return entry && FindPair(*entry, instance) != kNoSlot;
}

// When the component lacks the attribute, value keeps what the caller put there.
bool Operation::Value(const Component& component, const std::string& name, short& value) const {
  const StoredAttribute* attribute =
      _attributes.Find(component, _names.FindNumber(std::string_view(name)));
  if (attribute) value = attribute->value;
  return attribute != nullptr;
}

// Goes straight to the store, past the journal and the re-entrant events that SetAttributeValue
// would cause. Put gives the attribute's index within the component's own run, which is what Parm
// expects.
KnowledgeParm& Operation::Set(Component& component, const std::string& name, short value) {
  const Names::Name held = _names.Of(std::string_view(name));
  Hold(held);
  return Parm(component, _attributes.Put(component, held.number, value));
}

// A reference can't say "none", so an index outside the component's run ends the process instead
// of returning.
KnowledgeParm& Operation::Parm(const Component& component, std::size_t index) {
  std::size_t count = 0;
  StoredAttribute* attributes = _attributes.Run(component, count);
  if (index >= count) {  // the host's own caller asked for what is not there
    std::fprintf(stderr, "host: fatal: %s has no attribute %zu\n", component.Id().c_str(), index);
    std::abort();
  }
  return _attributes.ParmOf(attributes[index], component);
}

void Operation::HoldAnew(const Names::Name& name) {
  // Numbers skipped over are filled with 0, not held: with three flags kept, name number 5 grows
  // the vector to six and leaves 3 and 4 at 0. Widening before the addition keeps the largest
  // 32-bit number from wrapping to 0 where size_t is wider.
  if (name.number >= _held.size()) _held.resize(std::size_t{name.number} + 1);
  _held[name.number] = 1;
  _heldNames.push_back(name.text);
}

bool Operation::AnyHolds(const std::string& name) const {
  const std::uint32_t number = _names.FindNumber(std::string_view(name));
  // A number past the end belongs to a name that was never held here, since HoldAnew grows _held
  // to cover each name it marks.
  return number < _held.size() && _held[number] != 0;
}

void Operation::AppendParm(QUVListValQUVIRuxParm_var& values, KnowledgeParm& parm, bool copied) {
  if (copied) return AppendParmCopied(values, parm);
  // The cast's reference goes into the list's own handle: a handle made
  // first and copied in would add a reference and take it back.
  values.Append(QUVIRuxParm_var());
  // The list counts from 1, so after the append Size() is the index of the new, still empty
  // handle.
  values[values.Size()] = static_cast<QUVBaseUnknown*>(&parm);
}

void Operation::AppendParmCopied(QUVListValQUVIRuxParm_var& values, KnowledgeParm& parm) {
  // A journal of references keeps the lines of a handle made and copied in.
  values.Append(QUVIRuxParm_var(&parm));
}

// Adds the pair once. A null reference gives E_INVALIDARG, while a null instance is accepted and
// kept as key 0. A duplicate is told before the faults are asked, so a pair already held gives
// S_FALSE even where a fault would refuse it.
HRESULT Operation::AddComponent(QUVIPLMComponent* reference, QUVIPLMComponent* instance) {
  Component* ref = ComponentOf(reference);
  Component* inst = ComponentOf(instance);
  HRESULT status = E_INVALIDARG;
  if (ref) {
    // This reference points into the entries' vector, so no other entry may be made while it is in
    // use: growing could move them.
    PairEntry& entry = _pairEntries.Of(*ref);
    if (FindPair(entry, inst) != kNoSlot) {
      status = S_FALSE;  // 1: the operation holds that pair already
    } else if (_faults.Refuses(ref, inst)) {
      status = E_FAIL;
    } else {
      // The slot is the size before the push: with four slots in _pairs, holes included, the new
      // pair gets slot 4. Pushing first would make the entry point one too far.
      AddPair(entry, inst, static_cast<std::uint32_t>(_pairs.size()));
      _pairs.push_back({KeyOf(ref), KeyOf(inst)});
      ++_livePairs;
      status = S_OK;
    }
  }
  if (GetJournal().On()) NotePairCall("AddComponent", reference, instance, status);
  return status;
}

void Operation::NotePairCall(const char* call, QUVIPLMComponent* reference,
                             QUVIPLMComponent* instance, HRESULT status) {
  GetJournal().Record(_label, call, {LabelOf(reference), LabelOf(instance)},
                      std::to_string(status));
}

// A pair that isn't held, or a null reference, gives S_FALSE and changes nothing; Find is used so
// that asking makes no entry.
HRESULT Operation::RemoveComponent(QUVIPLMComponent* reference, QUVIPLMComponent* instance) {
  Component* ref = ComponentOf(reference);
  Component* inst = ComponentOf(instance);
  HRESULT status = S_FALSE;
  PairEntry* entry = ref ? _pairEntries.Find(*ref) : nullptr;
  const std::uint32_t slot = entry ? TakePair(*entry, inst) : kNoSlot;
  if (slot != kNoSlot) {
    // The slot becomes a hole instead of being erased, because erasing would shift the later pairs
    // away from the slots their entries remember. CompactPairs may move pairs, so slot must not be
    // used after it.
    _pairs[slot].reference = 0;
    --_livePairs;
    CompactPairs();
    status = S_OK;
  }
  if (GetJournal().On()) NotePairCall("RemoveComponent", reference, instance, status);
  return status;
}

// Appends to what the lists already hold. A pair without an instance appends null, which keeps
// both lists in step: the same position in each is the same pair. The filter is only journaled and
// leaves no pair out.
HRESULT Operation::GetComponents(QUVListPtrQUVIPLMComponent& references,
                                 QUVListPtrQUVIPLMComponent& instances, int filter) {
  references.Reserve(references.Size() + static_cast<int>(_livePairs));
  instances.Reserve(instances.Size() + static_cast<int>(_livePairs));
  const std::vector<Component*>& components = Components();
  for (const KeyedPair& pair : _pairs) {
    if (!pair.reference) continue;  // removed
    references.Append(ComponentInterface(ByKey(components, pair.reference)));
    instances.Append(ComponentInterface(ByKey(components, pair.instance)));
  }
  Journal& journal = GetJournal();
  if (journal.On())
    journal.Record(_label, "GetComponents", {std::to_string(filter)}, std::to_string(_livePairs));
  return S_OK;
}

HRESULT Operation::SetAttributeValue(QUVIPLMComponent* component, const QUVString& name,
                                     short value) {
  Component* target = ComponentOf(component);
  if (target) {
    const Names::Name held = _names.OfHostText(name);
    Hold(held);
    _attributes.Put(*target, held.number, value);
  }
  // The value is stored by now, so a handler of the event published from here reads the new one.
  // Without journal or re-entry the call ends on this test alone.
  if (GetJournal().On() || (_reentry != 0 && target)) AfterSet(component, target, name, value);
  return target ? S_OK : E_INVALIDARG;
}

void Operation::AfterSet(QUVIPLMComponent* component, Component* target, const QUVString& name,
                         short value) {
  Journal& journal = GetJournal();
  if (journal.On())
    journal.Record(_label, "SetAttributeValue",
                   {LabelOf(component), name.CastToCharPtr(), std::to_string(value)});
  // Any re-entry bit leads here, even InsideUpdate alone, as the event of Update covers the values
  // set before it.
  if (_reentry != 0 && target) AfterSetAttributeValue(*target, name.CastToCharPtr(), value);
}

// A null component and a missing attribute both give E_FAIL and leave value as it was.
HRESULT Operation::GetAttributeValue(QUVIPLMComponent* component, const QUVString& name,
                                     short& value) {
  // Looked up by its text, and never held for that.
  Component* target = ComponentOf(component);
  const StoredAttribute* attribute =
      target ? _attributes.Find(*target, _names.FindNumberOfHostText(name)) : nullptr;
  if (attribute) value = attribute->value;
  if (GetJournal().On())
    GetJournal().Record(_label, "GetAttributeValue", {LabelOf(component), name.CastToCharPtr()},
                        attribute ? std::to_string(value) : "none");
  return attribute ? S_OK : E_FAIL;
}

HRESULT Operation::Update() {
  // Counted before the event goes out, so a handler that asks Updates() sees this call included.
  ++_updates;
  Journal& journal = GetJournal();
  if (journal.On()) journal.Record(_label, "Update", {});
  if (_reentry != 0) AfterUpdate();
  return S_OK;
}

// Appends the names and parameters in the order the attributes were first set. An unknown id gives
// E_FAIL; a known component without attributes gives S_OK and leaves the lists alone.
HRESULT Operation::GetAttributes(const QUVPLMID& plmid, QUVListValQUVString& names,
                                 QUVListValQUVIRuxParm_var& values) {
  Component* component = GetHost().GetPlm().ByPlmid(plmid);
  std::size_t count = 0;
  // The run stays where it is while the parameters are made.
  StoredAttribute* attributes = component ? _attributes.Run(*component, count) : nullptr;
  // Past this test count - 1 can't wrap and attributes[0] exists, which the faults below rely on.
  if (count != 0) {
    // Of three attributes, a shortening fault hands out three names but two values.
    const std::size_t valueCount = _faults.Shortens(component) ? count - 1 : count;
    const bool misaligned = _faults.Misaligns(component);
    const bool copied = GetJournal().On(Journal::References);
    for (std::size_t i = 0; i < count; ++i) {
      names.Append(_names.HostText(attributes[i].name));
      // Misaligned, the names keep their order and the values run backwards: with three
      // attributes, names 0, 1, 2 get values 2, 1, 0. A single attribute still matches its name.
      const std::size_t from = misaligned ? count - 1 - i : i;
      if (i < valueCount)
        AppendParm(values, _attributes.ParmOf(attributes[from], *component), copied);
    }
    // The first parameter is handed out once more at the end, so three names come with four
    // values, unless the shortening fault took one away as well.
    if (_faults.Lengthens(component))
      AppendParm(values, _attributes.ParmOf(attributes[0], *component), copied);
  }
  Journal& journal = GetJournal();
  if (journal.On())
    journal.Record(_label, "GetAttributes", {component ? component->Id() : "null"},
                   std::to_string(count));
  return component ? S_OK : E_FAIL;
}

}  // namespace sim
