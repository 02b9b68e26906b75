/*
 * Gives a component its interfaces, its alias and its identificator. Alias and identificator live
 * in a Rare block made on first need, except that an alias equal to the id is only a flag. A
 * request for the identificator passes from GetAdpIdentificator, which checks and records it, to
 * HandOutIdentificator, which picks or makes the object, and on to HandOut, which casts it.
 */
#include "sim/plm/Component.h"

#include "QUVIAlias.h"
#include "sim/Host.h"
#include "sim/core/Tie.h"

namespace sim {

namespace {

// The alias is read at each call, not kept: it may have been cleared since the tie was made, and
// the caller then gets an empty text.
class AliasTie final : public Tie<QUVIAlias, Component> {
 public:
  using Tie::Tie;
  QUVUnicodeString GetAlias() override {
    const std::string* alias = Owner().Alias();
    Journal& journal = Owner().GetJournal();
    if (journal.On()) journal.Record(Owner().Label(), "GetAlias", {}, alias ? *alias : "");
    return QUVUnicodeString(alias ? *alias : std::string());
  }
};

class IdentificatorTie final : public Tie<QUVIAdpPLMIdentificator, Identificator> {
 public:
  using Tie::Tie;
};

}  // namespace

const InterfaceList Component::kInterfaces = ListOf({
    Made<ComponentTie>(Place::QUVIPLMComponent),
    Made(Place::QUVIAlias,
         [](HostObject& object, Place tearOff) -> QUVBaseUnknown* {
           // Decided at the moment of asking: without an alias no tie is made.
           return static_cast<Component&>(object).Alias() ? MakeTie<AliasTie>(object, tearOff)
                                                          : nullptr;
         }),
});

Component::Component(HostCore& core, Kind kind, std::string id, std::uint32_t key)
    : Object(core), _id(std::move(id)), _key(key), _kind(kind) {}

// For a component "Wheel", the alias "Wheel" sets the flag and "Front" goes to Rare. The
// comparison comes before the move, which empties the argument. When the alias is dropped or
// becomes the id, the old text is cleared, or Alias would still return it once the flag is off.
void Component::SetAlias(std::optional<std::string> alias) {
  _aliasIsId = alias && *alias == _id;
  if (alias && !_aliasIsId) {
    GetRare().alias = std::move(*alias);
    GetRare().aliased = true;
  } else if (_rare) {
    _rare->alias.clear();
    _rare->aliased = false;
  }
}

// Later calls return the same object, since the pointer stays in Rare. That block is mutable, so a
// const component can fill it.
Identificator& Component::GetIdentificator() const {
  Rare& rare = GetRare();
  if (!rare.identificator)
    rare.identificator = &GetHost().Make<Identificator>(const_cast<Component&>(*this));
  return *rare.identificator;
}

Component::Rare& Component::GetRare() const {
  if (!_rare) _rare = std::make_unique<Rare>();
  return *_rare;
}

HRESULT Component::GetAdpIdentificator(QUVIAdpPLMIdentificator** identificator) {
  if (!identificator) return E_INVALIDARG;
  *identificator = nullptr;
  // Stays E_FAIL with a null result when the test asks for null here; the call is recorded either
  // way.
  HRESULT status = E_FAIL;
  if (!GivesNull(NullCall::GetAdpIdentificator)) status = HandOutIdentificator(identificator);
  Journal& journal = GetJournal();
  if (journal.On()) journal.Record(_id, "GetAdpIdentificator", {}, LabelOf(*identificator));
  return status;
}

HRESULT Component::HandOutIdentificator(QUVIAdpPLMIdentificator** identificator) {
  // The one the component keeps, where a test has made it, is the prototype
  // of those made for a caller; where there is none they lack nothing, and
  // none is made for them.
  Identificator& handed =
      GetCore().RealLifetimes()
          ? GetHost().MakePerCaller<Identificator>(*this, _rare ? _rare->identificator : nullptr)
          : GetIdentificator();
  // Gives null when the interface is withheld. Only a per-caller object is then buried: the kept
  // one is still pointed to by Rare.
  const HRESULT status = handed.HandOut(identificator);
  // One that no caller took is freed at once.
  if (!*identificator && handed.PerCaller()) GetCore().GetGraveyard().BuryObject(&handed);
  return status;
}

const InterfaceList Identificator::kInterfaces = ListOf({
    Itself<IdentificatorTie>(Place::QUVIAdpPLMIdentificator),
});

HRESULT Identificator::HandOut(QUVIAdpPLMIdentificator** identificator) {
  void* out = nullptr;
  const HRESULT status = CastTo(Place::QUVIAdpPLMIdentificator, &out, this, kInterfaces);
  *identificator = static_cast<QUVIAdpPLMIdentificator*>(out);
  return status;
}

// The way taken by IdentificatorOf when the pointer's exact type is not Identificator.
Identificator* IdentificatorBehindObject(QUVBaseUnknown* pointer) {
  return HostObjectAs<Identificator>(pointer);
}

Component* ComponentBehindObject(QUVBaseUnknown* pointer) {
  return HostObjectAs<Component>(pointer);
}

}  // namespace sim
