#include "sim/nav/NavObject.h"

#include "sim/Host.h"
#include "sim/core/Tie.h"
#include "sim/nav/Occurrence.h"
#include "sim/plm/Component.h"

namespace sim {

namespace {

class AttrWriteTie final : public Tie<QUVIRLKNavObjAttrWrite, NavObject> {
 public:
  using Tie::Tie;
  HRESULT SetStringValue(const QUVString& name, const QUVUnicodeString& value) override {
    return Owner().SetStringValue(name, value);
  }
};

}  // namespace

std::string NavObject::Label() const { return "Nav(" + _reference.Id() + ")"; }

namespace {
// Up to this many texts an object's are scanned; beyond, hashed.
constexpr std::size_t kScannedTexts = 8;
}  // namespace

std::vector<std::pair<std::string, std::string>> NavObject::Values() const {
  std::vector<std::pair<std::string, std::string>> values;
  values.reserve(_values.size());
  for (const auto& entry : _values) values.emplace_back(*entry.first, entry.second);
  return values;
}

std::size_t NavObject::IndexOf(const std::string& name) const {
  if (!_byName) {
    for (std::size_t i = 0; i < _values.size(); ++i)
      if (_values[i].first == &name) return i;
    return _values.size();
  }
  auto found = _byName->find(&name);
  return found == _byName->end() ? _values.size() : found->second;
}

const std::string* NavObject::Value(const std::string& name) const {
  const std::string* interned = GetHost().GetNames().Find(name.c_str());
  const std::size_t index = interned ? IndexOf(*interned) : _values.size();
  return index < _values.size() ? &_values[index].second : nullptr;
}

void NavObject::KnownTo(const StructureTree& tree) {
  if (IsKnownTo(tree)) return;
  if (!_firstTree)
    _firstTree = &tree;
  else
    _moreTrees.push_back(&tree);
}

bool NavObject::IsKnownTo(const StructureTree& tree) const {
  if (_firstTree == &tree) return true;
  for (const StructureTree* known : _moreTrees)
    if (known == &tree) return true;
  return false;
}

HRESULT NavObject::GetOccurrences(QUVListPtrQUVIImmOccurrenceNavigate& occurrences) {
  for (Occurrence* occurrence : _occurrences)
    occurrences.Append(occurrence ? occurrence->Navigate() : nullptr);
  Journal& journal = GetHost().GetJournal();
  if (journal.On())
    journal.Record(Label(), "GetOccurrences", {}, std::to_string(_occurrences.size()));
  return S_OK;
}

HRESULT NavObject::SetStringValue(const QUVString& name, const QUVUnicodeString& value) {
  ++_writes;
  const char* key = name.CastToCharPtr();
  const std::string& interned = GetHost().GetNames().Intern(key);
  const std::size_t index = IndexOf(interned);
  if (index < _values.size()) {
    _values[index].second = value.ConvertToChar();  // in place: no new text once sized
  } else {
    // A pushed object gets "isViewToBeUpdated" and "duplicationStatus".
    if (_values.empty()) _values.reserve(2);
    _values.emplace_back(&interned, value.ConvertToChar());
    if (_byName) {
      _byName->emplace(&interned, index);
    } else if (_values.size() > kScannedTexts) {
      _byName = std::make_unique<std::unordered_map<const std::string*, std::size_t>>();
      for (std::size_t i = 0; i < _values.size(); ++i) _byName->emplace(_values[i].first, i);
    }
  }
  Journal& journal = GetHost().GetJournal();
  if (journal.On()) journal.Record(Label(), "SetStringValue", {key, value.ConvertToChar()});
  return S_OK;
}

TieBase* NavObject::MakeTie(const IID& iid) {
  if (iid == IID_QUVIImmReferenceNavigate)
    return new ReferenceTie<Tie<QUVIImmReferenceNavigate, NavObject>>(*this);
  if (iid == IID_QUVIRLKNavObjAttrWrite) return new AttrWriteTie(*this);
  return nullptr;
}

QUVBaseUnknown* NavObject::TieInPlace(const IID& iid) const {
  return iid == IID_QUVIImmReferenceNavigate ? &_referenceTie : nullptr;
}

}  // namespace sim
