/*
 * Keeps the texts written into a navigator object and answers which occurrences and trees belong
 * to it. A name is first turned into its number among the host's names, and its text is then found
 * by that number: by a scan of _texts while they are few, through the index in _overflow once
 * there are more than eight. Texts are added or overwritten in place, not removed or reordered, so
 * the positions kept in that index stay right.
 */
#include "sim/nav/NavObject.h"

#include "sim/Host.h"
#include "sim/core/Tie.h"
#include "sim/nav/CallLine.h"
#include "sim/nav/Navigator.h"
#include "sim/nav/Occurrence.h"
#include "sim/plm/Component.h"

namespace sim {

namespace {

class AttrWriteTie final : public Tie<QUVIRLKNavObjAttrWrite, NavObject> {
 public:
  using Tie::Tie;
  HRESULT SetStringValue(const QUVString& name, const QUVUnicodeString& value) override {
    return KeptOwner().SetStringValue(name, value);
  }
};

// A host that hands out new ties gives this one at each query.
class ReferenceTie final : public Tie<QUVIImmReferenceNavigate, NavObject> {
 public:
  using Tie::Tie;
  HRESULT GetOccurrences(QUVListPtrQUVIImmOccurrenceNavigate& occurrences) override {
    return Owner().GetOccurrences(occurrences);
  }
};

}  // namespace

const InterfaceList NavObject::kInterfaces = ListOf({
    Itself<ReferenceTie>(Place::QUVIImmReferenceNavigate),
    Made<AttrWriteTie>(Place::QUVIRLKNavObjAttrWrite),
});

std::string NavObject::Label() const { return "Nav(" + _reference.Id() + ")"; }

namespace {
// Up to this many texts an object's are scanned; beyond, hashed.
constexpr std::size_t kScannedTexts = 8;
}  // namespace

// The overflow may be made for a second tree alone, with byName still empty, so its mere presence
// does not mean that the texts are hashed.
NavObject::Overflow& NavObject::GetOverflow() {
  if (!_overflow) _overflow = std::make_unique<Overflow>();
  return *_overflow;
}

std::vector<std::pair<std::string, std::string>> NavObject::Values() const {
  std::vector<std::pair<std::string, std::string>> values;
  values.reserve(_texts.size());
  const Names& names = GetHost().GetNames();
  for (const Text& text : _texts) values.emplace_back(names.Text(text.name), text.text.View());
  return values;
}

// Gives _texts.size() when the name has no text, which callers must test before indexing. An empty
// byName says nothing about the texts, so they are scanned then.
std::size_t NavObject::IndexOf(std::uint32_t name) const {
  if (!_overflow || _overflow->byName.empty()) {
    for (std::size_t i = 0; i < _texts.size(); ++i)
      if (_texts[i].name == name) return i;
    return _texts.size();
  }
  auto found = _overflow->byName.find(name);
  return found == _overflow->byName.end() ? _texts.size() : found->second;
}

std::optional<std::string> NavObject::Value(const std::string& name) const {
  const std::uint32_t number = GetHost().GetNames().FindNumber(name);
  // SetStringValue numbers each name before storing its text, so a name without a number has no
  // text here and needs no search.
  const std::size_t index = number == Names::kNoName ? _texts.size() : IndexOf(number);
  if (index == _texts.size()) return std::nullopt;
  return std::string(_texts[index].text.View());
}

void NavObject::KnownToAnother(const StructureTree& tree) {
  // IsKnownTo also checks the first tree, so a tree is listed once however many of its occurrences
  // register.
  if (!IsKnownTo(tree)) GetOverflow().moreTrees.push_back(&tree);
}

bool NavObject::IsKnownToAnother(const StructureTree& tree) const {
  if (_overflow)
    for (const StructureTree* known : _overflow->moreTrees)
      if (known == &tree) return true;
  return false;
}

HRESULT NavObject::GetOccurrences(QUVListPtrQUVIImmOccurrenceNavigate& occurrences) {
  for (Occurrence* occurrence : _occurrences)
    occurrences.Append(occurrence ? occurrence->Navigate() : nullptr);
  Journal& journal = GetJournal();
  if (journal.On()) RecordCall(journal, *this, "GetOccurrences", _occurrences.size());
  return S_OK;
}

inline HRESULT NavObject::SetStringValue(const QUVString& name, const QUVUnicodeString& value) {
  // Counts calls, not names: writing one name twice gives two writes and one text.
  ++_writes;
  const std::uint32_t interned = GetHost().GetNavigator().TextName(name);
  const char* text = value.ConvertToChar();
  // The texts scanned here while they are few, as a push writes two names.
  std::size_t index = 0;
  if (_overflow) {
    index = IndexOf(interned);
  } else {
    const Text* texts = _texts.data();
    const std::size_t count = _texts.size();
    while (index < count && texts[index].name != interned) ++index;
  }
  // Both searches leave index at _texts.size() when the name is new.
  if (index < _texts.size()) {
    _texts[index].text.Assign(text);
  } else if (!_overflow && index < kScannedTexts) {
    // With seven texts kept, the eighth is added here; with eight kept, the ninth goes to AddText,
    // which builds the index.
    Text& added = _texts.emplace_back();
    added.name = interned;
    added.text.Assign(text);
  } else {
    AddText(interned, text);
  }
  Journal& journal = GetJournal();
  if (journal.On())
    RecordCall(journal, *this, "SetStringValue", NoResult{}, name.CastToCharPtr(), text);
  return S_OK;
}

// The name must not have a text yet: emplace would keep the old position in byName, and _texts
// would hold the name twice.
void NavObject::AddText(std::uint32_t name, const char* text) {
  const std::size_t index = _texts.size();
  Text& added = _texts.emplace_back();
  added.name = name;
  added.text.Assign(text);
  if (_overflow && !_overflow->byName.empty()) {
    _overflow->byName.emplace(name, index);
  } else if (_texts.size() > kScannedTexts) {
    Overflow& overflow = GetOverflow();
    // At the ninth text all nine are hashed, the new one included; later ones are added singly by
    // the branch above. With an overflow made for trees and at most eight texts, neither branch
    // runs and scanning goes on.
    for (std::size_t i = 0; i < _texts.size(); ++i) overflow.byName.emplace(_texts[i].name, i);
  }
}

}  // namespace sim
