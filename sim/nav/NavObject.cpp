#include "sim/nav/NavObject.h"

#include "sim/Host.h"
#include "sim/core/Tie.h"
#include "sim/nav/Occurrence.h"
#include "sim/plm/Component.h"

namespace sim {

namespace {

class ReferenceTie final : public Tie<QUVIImmReferenceNavigate, NavObject> {
 public:
  using Tie::Tie;
  HRESULT GetOccurrences(QUVListPtrQUVIImmOccurrenceNavigate& occurrences) override {
    return Owner().GetOccurrences(occurrences);
  }
};

class AttrWriteTie final : public Tie<QUVIRLKNavObjAttrWrite, NavObject> {
 public:
  using Tie::Tie;
  HRESULT SetStringValue(const QUVString& name, const QUVUnicodeString& value) override {
    return Owner().SetStringValue(name, value);
  }
};

}  // namespace

std::string NavObject::Label() const { return "Nav(" + _reference.Id() + ")"; }

const std::string* NavObject::Value(const std::string& name) const {
  for (const auto& entry : _values)
    if (entry.first == name) return &entry.second;
  return nullptr;
}

void NavObject::KnownTo(const StructureTree& tree) {
  if (!IsKnownTo(tree)) _trees.push_back(&tree);
}

bool NavObject::IsKnownTo(const StructureTree& tree) const {
  for (const StructureTree* known : _trees)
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
  bool written = false;
  for (auto& entry : _values)
    if (entry.first == key) {
      entry.second = value.ConvertToChar();  // in place: no new text once sized
      written = true;
    }
  if (!written) _values.emplace_back(key, value.ConvertToChar());
  Journal& journal = GetHost().GetJournal();
  if (journal.On()) journal.Record(Label(), "SetStringValue", {key, value.ConvertToChar()});
  return S_OK;
}

QUVBaseUnknown* NavObject::MakeTie(const IID& iid) {
  if (iid == IID_QUVIImmReferenceNavigate) return new ReferenceTie(*this);
  if (iid == IID_QUVIRLKNavObjAttrWrite) return new AttrWriteTie(*this);
  return nullptr;
}

}  // namespace sim
