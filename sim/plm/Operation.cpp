#include "sim/plm/Operation.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "QUVIPLMComponent.h"
#include "sim/Host.h"
#include "sim/core/TextChanges.h"
#include "sim/core/Tie.h"
#include "sim/plm/Component.h"
#include "sim/plm/Plm.h"

namespace sim {

namespace {

// The value as decimal text, as std::to_string writes it, into text, which
// has room for any short; gives the text's first character.
const char* DecimalText(short value, char (&text)[8]) {
  unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
  char* end = text + sizeof text - 1;
  *end = '\0';
  char* first = end;
  do {
    *--first = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) *--first = '-';
  return first;
}

// The texts of the values that the library writes most, made once, at the
// library's loading: a copy of a text costs less than a text made from its
// characters, and a table made at its first use is asked at every use
// whether it is made.
const QUVUnicodeString kCommonValueTexts[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
inline const QUVUnicodeString* CommonValueText(short value) {
  return value >= 0 && value < 10 ? &kCommonValueTexts[value] : nullptr;
}

// The text of any value, and its journal line, out of the way of the
// common values' copy.
[[gnu::noinline]] QUVUnicodeString ValueText(short value) {
  char buffer[8];
  return QUVUnicodeString(DecimalText(value, buffer));
}

[[gnu::cold, gnu::noinline]] void RecordValueAsString(const KnowledgeParm& parm, short value) {
  char buffer[8];
  parm.GetJournal().Record(parm.Label(), "ValueAsString", {}, DecimalText(value, buffer));
}

}  // namespace

template <class Base>
QUVUnicodeString ParmTie<Base>::ValueAsString() {
  const KnowledgeParm& parm = this->Owner();
  const short value = parm.Value();
  if (parm.GetJournal().On(Journal::Lookups)) RecordValueAsString(parm, value);
  if (const QUVUnicodeString* common = CommonValueText(value)) return *common;
  return ValueText(value);
}
// The parameter's own tie, and those of a host that hands out new ties.
template class ParmTie<InPlaceTie<QUVIRuxParm, KnowledgeParm>>;
template class ParmTie<Tie<QUVIRuxParm, KnowledgeParm>>;

namespace {

// The calls that the library makes per pair take the operation's body
// inline (flatten): a forward of its own costs a tenth of the call.
class OperationTie final : public Tie<QUVIPLMOperation, Operation> {
 public:
  using Tie::Tie;
  [[gnu::flatten]] HRESULT AddComponent(QUVIPLMComponent* reference,
                                        QUVIPLMComponent* instance) override {
    return Owner().AddComponent(reference, instance);
  }
  HRESULT RemoveComponent(QUVIPLMComponent* reference, QUVIPLMComponent* instance) override {
    return Owner().RemoveComponent(reference, instance);
  }
  HRESULT GetComponents(QUVListPtrQUVIPLMComponent& references,
                        QUVListPtrQUVIPLMComponent& instances, int filter) override {
    return Owner().GetComponents(references, instances, filter);
  }
  [[gnu::flatten]] HRESULT SetAttributeValue(QUVIPLMComponent* component, const QUVString& name,
                                             short value) override {
    return Owner().SetAttributeValue(component, name, value);
  }
  [[gnu::flatten]] HRESULT GetAttributeValue(QUVIPLMComponent* component, const QUVString& name,
                                             short& value) override {
    return Owner().GetAttributeValue(component, name, value);
  }
  HRESULT Update() override { return Owner().Update(); }
  [[gnu::flatten]] HRESULT GetAttributes(const QUVPLMID& plmid, QUVListValQUVString& names,
                                         QUVListValQUVIRuxParm_var& values) override {
    return Owner().GetAttributes(plmid, names, values);
  }
};

// Up to this many attributes a component's are scanned; beyond, hashed.
constexpr std::size_t kScannedAttributes = 8;

// Whether a fault is switched on for the component: most operations have
// none, and an empty set is told without a hashing.
bool Switched(const std::unordered_set<const Component*>& switched, const Component* component) {
  return !switched.empty() && switched.count(component) != 0;
}

// The name as it lies in the caller's string, its length read, not counted.
std::string_view NameOf(const QUVString& name) {
  return {name.CastToCharPtr(), static_cast<std::size_t>(name.GetLengthInChar())};
}

// Hands out one reference on the component's QUVIPLMComponent, or null.
QUVIPLMComponent* ComponentInterface(Component* component) {
  return component ? component->ComponentInterface() : nullptr;
}

}  // namespace

std::string KnowledgeParm::Label() const {
  return "Parm(" + _component->Id() + "." + GetHost().GetNames().Text(_attribute->name) + ")";
}

const InterfaceList KnowledgeParm::kInterfaces = ListOf({
    InPlace<&KnowledgeParm::_tie, ParmTie<Tie<QUVIRuxParm, KnowledgeParm>>>(Place::QUVIRuxParm),
});

const InterfaceList Operation::kInterfaces = ListOf({
    Made<OperationTie>(Place::QUVIPLMOperation),
});

std::vector<Operation::Pair> Operation::Pairs() const {
  std::vector<Pair> pairs;
  pairs.reserve(_livePairs);
  for (const Pair& pair : _pairs)
    if (pair.reference) pairs.push_back(pair);
  return pairs;
}

Operation::Entry& Operation::EntryOf(const Component& component) {
  const auto index = static_cast<std::size_t>(component.Plmid().Key() - 1);
  if (index >= _entryCount) GrowEntries(index);
  return _entries[index];
}

void Operation::GrowEntries(std::size_t index) {
  // Components enter in the order of their keys as a structure is walked:
  // a resize per component costs more than the call it serves. An entry
  // beyond a component's own is an empty one, as good as none.
  constexpr std::size_t kEntriesAhead = 255;
  const Entry* before = _entries.data();
  // Not past the room reserved, which the entries would leave for another.
  const std::size_t room = _entries.capacity();
  const std::size_t wanted = index + 1 + kEntriesAhead;
  _entries.resize(index < room && wanted > room ? room : wanted);
  _entryCount = _entries.size();
  // The attributes in place moved with their entries.
  if (_entries.data() != before && _parms != 0)
    for (Entry& entry : _entries) RepointParms(entry);
}

const Operation::Entry* Operation::FindEntry(const Component& component) const {
  const auto index = static_cast<std::size_t>(component.Plmid().Key() - 1);
  return index < _entryCount ? &_entries[index] : nullptr;
}

bool Operation::Holds(const Component* reference, const Component* instance) const {
  const Entry* entry = reference ? FindEntry(*reference) : nullptr;
  return entry && FindPair(*entry, instance) != kNoSlot;
}

Operation::AttributeList Operation::Attributes(const Component& component) const {
  const Entry* entry = FindEntry(component);
  const Names& names = GetHost().GetNames();
  return entry ? AttributeList(entry->attributes.data(), entry->attributes.size(), names)
               : AttributeList(nullptr, 0, names);
}

inline std::size_t Operation::IndexOf(const Entry& entry, std::uint32_t name) const {
  const Overflow* more = MoreOf(entry);
  if (!more || !more->byName) {
    const StoredAttribute* attributes = entry.attributes.data();
    const std::size_t count = entry.attributes.size();
    for (std::size_t i = 0; i < count; ++i)
      if (attributes[i].name == name) return i;
    return count;
  }
  return HashedIndexOf(entry, *more->byName, name);
}

std::size_t Operation::HashedIndexOf(const Entry& entry, const Overflow::NameIndex& byName,
                                     std::uint32_t name) {
  auto found = byName.find(name);
  return found == byName.end() ? entry.attributes.size() : found->second;
}

inline const StoredAttribute* Operation::FindNumbered(const Entry* entry,
                                                      std::uint32_t number) const {
  if (!entry || number == Names::kNoName) return nullptr;
  const std::size_t index = IndexOf(*entry, number);
  return index < entry->attributes.size() ? &entry->attributes[index] : nullptr;
}

inline const StoredAttribute* Operation::Find(const Component& component,
                                              std::string_view name) const {
  const Entry* entry = FindEntry(component);
  return FindNumbered(entry, entry ? GetHost().GetNames().FindNumber(name) : Names::kNoName);
}

inline const StoredAttribute* Operation::FindByString(const Component& component,
                                                      const QUVString& name) const {
  // A name that SetAttributeValue was given from the same string needs no
  // lookup; any other is looked up by its text, and never held for that.
  if (const HeldName* held = HeldNameAt(name))
    return FindNumbered(FindEntry(component), held->name);
  return Find(component, NameOf(name));
}

bool Operation::Value(const Component& component, const std::string& name, short& value) const {
  const StoredAttribute* attribute = Find(component, name);
  if (attribute) value = attribute->value;
  return attribute != nullptr;
}

KnowledgeParm& Operation::Set(Component& component, const std::string& name, short value) {
  return Parm(component, Put(component, HeldNameOf(std::string_view(name)), value));
}

KnowledgeParm& Operation::Parm(const Component& component, std::size_t index) {
  Entry& entry = EntryOf(component);
  if (index >= entry.attributes.size()) {  // the host's own caller asked for what is not there
    std::fprintf(stderr, "host: fatal: %s has no attribute %zu\n", component.Id().c_str(), index);
    std::abort();
  }
  return ParmOf(entry.attributes[index], component);
}

KnowledgeParm& Operation::MakeParm(StoredAttribute& attribute, const Component& component) {
  attribute.parm = &GetHost().Make<KnowledgeParm>(attribute, component);
  ++_parms;
  return *attribute.parm;
}

inline Operation::HeldName& Operation::HeldNameOf(std::string_view name) {
  for (HeldName& recent : _recentNames)
    if (recent.text == name.data() && recent.size == name.size() && recent.interned &&
        SameText(recent.interned->data(), name.data(), name.size()))
      return recent;
  return RememberName(name);
}

inline const Operation::HeldName* Operation::HeldNameAt(const QUVString& name) const {
  const std::uint64_t changes = TextChanges::Count();
  for (const HeldName& recent : _recentNames)
    if (recent.string == &name && recent.textChanges == changes) return &recent;
  return nullptr;
}

inline const Operation::HeldName& Operation::HeldNameOf(const QUVString& name) {
  const HeldName* held = HeldNameAt(name);
  return held ? *held : HeldNameAnew(name);
}

const Operation::HeldName& Operation::HeldNameAnew(const QUVString& name) {
  HeldName& held = HeldNameOf(NameOf(name));
  // Counted after the name is held: holding it may make texts of its own.
  held.string = &name;
  held.textChanges = TextChanges::Count();
  return held;
}

inline std::size_t Operation::Put(Component& component, const HeldName& held, short value) {
  Entry& entry = EntryOf(component);
  auto& attributes = entry.attributes;
  const std::size_t index = IndexOf(entry, held.name);
  if (index < attributes.size()) {
    attributes[index].value = value;
    return index;
  }
  // Most values are never handed out as parameters: none is made here.
  if (attributes.size() == attributes.capacity()) {
    AddMoving(entry, {nullptr, value, held.name});
  } else {
    attributes.push_back({nullptr, value, held.name});
    if (entry.overflow || attributes.size() > kScannedAttributes) IndexByName(entry);
  }
  return index;
}

void Operation::AddMoving(Entry& entry, const StoredAttribute& attribute) {
  entry.attributes.push_back(attribute);
  RepointParms(entry);
  if (entry.overflow || entry.attributes.size() > kScannedAttributes) IndexByName(entry);
}

void Operation::RepointParms(Entry& entry) {
  for (StoredAttribute& attribute : entry.attributes)
    if (attribute.parm) attribute.parm->Moved(attribute);
}

void Operation::IndexByName(Entry& entry) {
  // The attribute just added, hashed with the others once they are many.
  const std::size_t last = entry.attributes.size() - 1;
  if (Overflow* more = MoreOf(entry); more && more->byName) {
    more->byName->emplace(entry.attributes[last].name, last);
  } else if (entry.attributes.size() > kScannedAttributes) {
    auto& byName = OverflowOf(entry).byName;
    byName = std::make_unique<std::unordered_map<std::uint32_t, std::size_t>>();
    for (std::size_t i = 0; i < entry.attributes.size(); ++i)
      byName->emplace(entry.attributes[i].name, i);
  }
}

Operation::HeldName& Operation::RememberName(std::string_view name) {
  const Names::Interned interned = GetHost().GetNames().InternNumbered(name);
  Hold(*interned.text);
  HeldName& slot = _recentNames[_nextRecentName];
  _nextRecentName = (_nextRecentName + 1) % kRecentNames;
  slot = {name.data(), name.size(), interned.text, interned.number, nullptr, 0};
  return slot;
}

void Operation::Hold(const std::string& name) {
  if (_held.insert(&name).second) _heldNames.push_back(&name);
}

void Operation::AppendParm(QUVListValQUVIRuxParm_var& values, KnowledgeParm& parm, bool copied) {
  if (copied) return AppendParmCopied(values, parm);
  // The cast's reference goes into the list's own handle: a handle made
  // first and copied in would add a reference and take it back.
  values.Append(QUVIRuxParm_var());
  values[values.Size()] = static_cast<QUVBaseUnknown*>(&parm);
}

void Operation::AppendParmCopied(QUVListValQUVIRuxParm_var& values, KnowledgeParm& parm) {
  // A journal of references keeps the lines of a handle made and copied in.
  values.Append(QUVIRuxParm_var(&parm));
}

bool Operation::AnyHolds(const std::string& name) const {
  const std::string* interned = GetHost().GetNames().Find(std::string_view(name));
  return interned && _held.count(interned) != 0;
}

void Operation::Refuse(const Component& reference, bool on) {
  if (on)
    _refused.insert(&reference);
  else
    _refused.erase(&reference);
}

void Operation::RefusePair(const Component& reference, const Component* instance, bool on) {
  const std::pair<const Component*, const Component*> pair(&reference, instance);
  _refusedPairs.erase(std::remove(_refusedPairs.begin(), _refusedPairs.end(), pair),
                      _refusedPairs.end());
  if (on) _refusedPairs.push_back(pair);
}

bool Operation::RefusesPair(const Component* reference, const Component* instance) const {
  if (_refusedPairs.empty()) return false;
  const std::pair<const Component*, const Component*> pair(reference, instance);
  return std::find(_refusedPairs.begin(), _refusedPairs.end(), pair) != _refusedPairs.end();
}

void Operation::LengthenValues(const Component& component, bool on) {
  if (on)
    _lengthened.insert(&component);
  else
    _lengthened.erase(&component);
}

void Operation::MisalignValues(const Component& component, bool on) {
  if (on)
    _misaligned.insert(&component);
  else
    _misaligned.erase(&component);
}

void Operation::ShortenValues(const Component& component, bool on) {
  if (on)
    _shortened.insert(&component);
  else
    _shortened.erase(&component);
}

HRESULT Operation::AddComponent(QUVIPLMComponent* reference, QUVIPLMComponent* instance) {
  Component* ref = ComponentOf(reference);
  Component* inst = ComponentOf(instance);
  HRESULT status = E_INVALIDARG;
  if (ref) {
    Entry& entry = EntryOf(*ref);
    if (FindPair(entry, inst) != kNoSlot) {
      status = S_FALSE;  // 1: the operation holds that pair already
    } else if (Switched(_refused, ref) || RefusesPair(ref, inst)) {
      status = E_FAIL;  // a refused reference
    } else {
      AddPair(entry, inst, static_cast<std::uint32_t>(_pairs.size()));
      _pairs.push_back({ref, inst});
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

HRESULT Operation::RemoveComponent(QUVIPLMComponent* reference, QUVIPLMComponent* instance) {
  Component* ref = ComponentOf(reference);
  Component* inst = ComponentOf(instance);
  HRESULT status = S_FALSE;
  const std::uint32_t slot = ref && FindEntry(*ref) ? TakePair(EntryOf(*ref), inst) : kNoSlot;
  if (slot != kNoSlot) {
    _pairs[slot].reference = nullptr;
    --_livePairs;
    CompactPairs();
    status = S_OK;
  }
  if (GetJournal().On()) NotePairCall("RemoveComponent", reference, instance, status);
  return status;
}

HRESULT Operation::GetComponents(QUVListPtrQUVIPLMComponent& references,
                                 QUVListPtrQUVIPLMComponent& instances, int filter) {
  references.Reserve(references.Size() + static_cast<int>(_livePairs));
  instances.Reserve(instances.Size() + static_cast<int>(_livePairs));
  for (const Pair& pair : _pairs) {
    if (!pair.reference) continue;  // removed
    references.Append(ComponentInterface(pair.reference));
    instances.Append(ComponentInterface(pair.instance));
  }
  Journal& journal = GetJournal();
  if (journal.On())
    journal.Record(_label, "GetComponents", {std::to_string(filter)}, std::to_string(_livePairs));
  return S_OK;
}

HRESULT Operation::SetAttributeValue(QUVIPLMComponent* component, const QUVString& name,
                                     short value) {
  Component* target = ComponentOf(component);
  if (target) Put(*target, HeldNameOf(name), value);
  if (GetJournal().On() || (_reentry != 0 && target)) AfterSet(component, target, name, value);
  return target ? S_OK : E_INVALIDARG;
}

void Operation::AfterSet(QUVIPLMComponent* component, Component* target, const QUVString& name,
                         short value) {
  Journal& journal = GetJournal();
  if (journal.On())
    journal.Record(_label, "SetAttributeValue",
                   {LabelOf(component), name.CastToCharPtr(), std::to_string(value)});
  if (_reentry != 0 && target) AfterSetAttributeValue(*target, name.CastToCharPtr(), value);
}

HRESULT Operation::GetAttributeValue(QUVIPLMComponent* component, const QUVString& name,
                                     short& value) {
  Component* target = ComponentOf(component);
  const StoredAttribute* attribute = target ? FindByString(*target, name) : nullptr;
  if (attribute) value = attribute->value;
  if (GetJournal().On())
    GetJournal().Record(_label, "GetAttributeValue", {LabelOf(component), name.CastToCharPtr()},
                        attribute ? std::to_string(value) : "none");
  return attribute ? S_OK : E_FAIL;
}

HRESULT Operation::Update() {
  ++_updates;
  Journal& journal = GetJournal();
  if (journal.On()) journal.Record(_label, "Update", {});
  if (_reentry != 0) AfterUpdate();
  return S_OK;
}

HRESULT Operation::GetAttributes(const QUVPLMID& plmid, QUVListValQUVString& names,
                                 QUVListValQUVIRuxParm_var& values) {
  Component* component = GetHost().GetPlm().ByPlmid(plmid);
  Entry* entry = component ? FindEntry(*component) : nullptr;
  if (entry && !entry->attributes.empty()) {
    // The run stays where it is while the parameters are made.
    StoredAttribute* attributes = entry->attributes.data();
    const std::size_t count = entry->attributes.size();
    const std::size_t valueCount = Switched(_shortened, component) ? count - 1 : count;
    const bool misaligned = Switched(_misaligned, component);
    const bool copied = GetJournal().On(Journal::References);
    const Names& known = GetHost().GetNames();
    for (std::size_t i = 0; i < count; ++i) {
      names.Append(known.HostText(attributes[i].name));
      const std::size_t from = misaligned ? count - 1 - i : i;
      if (i < valueCount) AppendParm(values, ParmOf(attributes[from], *component), copied);
    }
    if (Switched(_lengthened, component))
      AppendParm(values, ParmOf(attributes[0], *component), copied);
  }
  Journal& journal = GetJournal();
  if (journal.On())
    journal.Record(_label, "GetAttributes", {component ? component->Id() : "null"},
                   std::to_string(component ? Attributes(*component).size() : 0));
  return component ? S_OK : E_FAIL;
}

}  // namespace sim
