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
    return Owner().SetStringValue(name, value);
  }
};

}  // namespace

const InterfaceList NavObject::kInterfaces = ListOf({
    InPlace<&NavObject::_referenceTie, ReferenceTie<Tie<QUVIImmReferenceNavigate, NavObject>>>(
        Place::QUVIImmReferenceNavigate),
    Made<AttrWriteTie>(Place::QUVIRLKNavObjAttrWrite),
});

std::string NavObject::Label() const { return "Nav(" + _reference.Id() + ")"; }

namespace {
// Up to this many texts an object's are scanned; beyond, hashed.
constexpr std::size_t kScannedTexts = 8;
}  // namespace

NavObject::Overflow& NavObject::GetOverflow() {
  if (!_overflow) _overflow = std::make_unique<Overflow>();
  return *_overflow;
}

NavObject::Text& NavObject::TextAt(std::size_t index) {
  return index < kTextsInPlace ? _texts[index] : _overflow->texts[index - kTextsInPlace];
}

const NavObject::Text& NavObject::TextAt(std::size_t index) const {
  return index < kTextsInPlace ? _texts[index] : _overflow->texts[index - kTextsInPlace];
}

std::vector<std::pair<std::string, std::string>> NavObject::Values() const {
  std::vector<std::pair<std::string, std::string>> values;
  values.reserve(_textCount);
  for (std::size_t i = 0; i < _textCount; ++i)
    values.emplace_back(*TextAt(i).name, TextAt(i).text.View());
  return values;
}

std::size_t NavObject::IndexOf(const std::string& name) const {
  if (!_overflow || _overflow->byName.empty()) {
    for (std::size_t i = 0; i < _textCount; ++i)
      if (TextAt(i).name == &name) return i;
    return _textCount;
  }
  auto found = _overflow->byName.find(&name);
  return found == _overflow->byName.end() ? _textCount : found->second;
}

std::optional<std::string> NavObject::Value(const std::string& name) const {
  const std::string* interned = GetHost().GetNames().Find(name.c_str());
  const std::size_t index = interned ? IndexOf(*interned) : _textCount;
  if (index == _textCount) return std::nullopt;
  return std::string(TextAt(index).text.View());
}

void NavObject::KnownToAnother(const StructureTree& tree) {
  if (!IsKnownTo(tree)) GetOverflow().moreTrees.push_back(&tree);
}

bool NavObject::IsKnownToAnother(const StructureTree& tree) const {
  if (_overflow)
    for (const StructureTree* known : _overflow->moreTrees)
      if (known == &tree) return true;
  return false;
}

inline HRESULT NavObject::GetOccurrences(QUVListPtrQUVIImmOccurrenceNavigate& occurrences) {
  for (Occurrence* occurrence : _occurrences)
    occurrences.Append(occurrence ? occurrence->Navigate() : nullptr);
  Journal& journal = GetJournal();
  if (journal.On()) RecordCall(journal, *this, "GetOccurrences", _occurrences.size());
  return S_OK;
}

template <class Base>
HRESULT ReferenceTie<Base>::GetOccurrences(QUVListPtrQUVIImmOccurrenceNavigate& occurrences) {
  return this->Owner().GetOccurrences(occurrences);
}

template class ReferenceTie<InPlaceTie<QUVIImmReferenceNavigate, NavObject>>;
template class ReferenceTie<Tie<QUVIImmReferenceNavigate, NavObject>>;

// Inline in its one caller, the tie, through which a push writes twice per
// object.
inline HRESULT NavObject::SetStringValue(const QUVString& name, const QUVUnicodeString& value) {
  ++_writes;
  const std::string& interned = GetHost().GetNavigator().TextName(name);
  const char* text = value.ConvertToChar();
  // The texts in place scanned here: a push writes no others.
  std::size_t index = 0;
  if (_overflow)
    index = IndexOf(interned);
  else
    while (index < _textCount && _texts[index].name != &interned) ++index;
  if (index < _textCount) {
    TextAt(index).text.Assign(text);
  } else if (index < kTextsInPlace) {
    // A new text in place: fewer texts than are ever hashed.
    _texts[index].name = &interned;
    _texts[index].text.Assign(text);
    ++_textCount;
  } else {
    AddOverflowText(interned, text);
  }
  Journal& journal = GetJournal();
  if (journal.On())
    RecordCall(journal, *this, "SetStringValue", NoResult{}, name.CastToCharPtr(), text);
  return S_OK;
}

void NavObject::AddOverflowText(const std::string& name, const char* text) {
  const std::size_t index = _textCount;
  Text& added = GetOverflow().texts.emplace_back();
  added.name = &name;
  added.text.Assign(text);
  ++_textCount;
  if (!_overflow->byName.empty()) {
    _overflow->byName.emplace(&name, index);
  } else if (_textCount > kScannedTexts) {
    for (std::size_t i = 0; i < _textCount; ++i) _overflow->byName.emplace(TextAt(i).name, i);
  }
}

}  // namespace sim
