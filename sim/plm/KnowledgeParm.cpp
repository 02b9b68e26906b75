#include "sim/plm/KnowledgeParm.h"

#include "sim/Host.h"
#include "sim/core/Tie.h"
#include "sim/plm/Component.h"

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

// The texts of the values that the library writes most, made once: a copy
// of a text costs less than a text made from its characters.
const QUVUnicodeString kCommonValueTexts[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
inline const QUVUnicodeString* CommonValueText(short value) {
  return value >= 0 && value < 10 ? &kCommonValueTexts[value] : nullptr;
}

[[gnu::noinline]] QUVUnicodeString ValueText(short value) {
  char buffer[8];
  return QUVUnicodeString(DecimalText(value, buffer));
}

[[gnu::cold, gnu::noinline]] void RecordValueAsString(const KnowledgeParm& parm, short value) {
  char buffer[8];
  parm.GetJournal().Record(parm.Label(), "ValueAsString", {}, DecimalText(value, buffer));
}

// A host that hands out new ties gives this one at each query.
class ParmTie final : public Tie<QUVIRuxParm, KnowledgeParm> {
 public:
  using Tie::Tie;
  QUVUnicodeString ValueAsString() override { return Owner().ValueAsString(); }
};

}  // namespace

QUVUnicodeString KnowledgeParm::ValueAsString() {
  Touch();
  const short value = Value();
  if (GetJournal().On(Journal::Lookups)) RecordValueAsString(*this, value);
  if (const QUVUnicodeString* common = CommonValueText(value)) return *common;
  return ValueText(value);
}

const InterfaceList KnowledgeParm::kInterfaces = ListOf({
    Itself<ParmTie>(Place::QUVIRuxParm),
});

std::string KnowledgeParm::Label() const {
  return "Parm(" + _component->Id() + "." + GetHost().GetNames().Text(_attribute->name) + ")";
}

}  // namespace sim
