#include "sim/plm/Component.h"

#include <typeinfo>

#include "QUVIAlias.h"
#include "sim/Host.h"
#include "sim/core/Tie.h"

namespace sim {

namespace {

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

Component::Component(HostCore& core, Kind kind, std::string id, unsigned long long key)
    : Object(core), _id(std::move(id)), _key(key), _kind(kind) {}

HRESULT Component::QueryInterface(const IID& iid, void** out) {
  // The walk and the operation's lists cast every component to its
  // QUVIPLMComponent, a tear-off: made here without the search.
  return CastToTearOff<ComponentTie>(*this, iid, IID_QUVIPLMComponent, out)
             ? S_OK
             : Object::QueryInterface(iid, out);
}

void Component::SetAlias(std::optional<std::string> alias) {
  _aliasIsId = alias && *alias == _id;
  _alias = alias && !_aliasIsId ? std::make_unique<const std::string>(std::move(*alias)) : nullptr;
}

Identificator& Component::GetIdentificator() const {
  if (!_identificator)
    _identificator = &GetHost().Make<Identificator>(const_cast<Component&>(*this));
  return *_identificator;
}

HRESULT Component::GetAdpIdentificator(QUVIAdpPLMIdentificator** identificator) {
  if (!identificator) return E_INVALIDARG;
  *identificator = nullptr;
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
  Identificator& handed = GetCore().RealLifetimes()
                              ? GetHost().MakePerCaller<Identificator>(*this, _identificator)
                              : GetIdentificator();
  const HRESULT status = handed.HandOut(identificator);
  // One that no caller took is freed at once.
  if (!*identificator && handed.PerCaller()) GetCore().GetGraveyard().BuryObject(&handed);
  return status;
}

TieBase* Component::MakeTie(const IID& iid) {
  if (iid == IID_QUVIPLMComponent) return new ComponentTie(*this);
  if (iid == IID_QUVIAlias && Alias()) return new AliasTie(*this);
  return nullptr;
}

HRESULT Identificator::HandOut(QUVIAdpPLMIdentificator** identificator) {
  // One is made at every GetAdpIdentificator: while queries are plain, what
  // the query would give, the interface kept in it, without the search.
  if (PlainQueries() && OffersIdentificator()) {
    Acquire();
    *identificator = &_tie;
    return S_OK;
  }
  void* out = nullptr;
  const HRESULT status = Query(IID_QUVIAdpPLMIdentificator, &out);
  *identificator = static_cast<QUVIAdpPLMIdentificator*>(out);
  return status;
}

bool Identificator::OffersIdentificator() const {
  return !(_prototype && _prototype->Withholds(IID_QUVIAdpPLMIdentificator));
}

TieBase* Identificator::MakeTie(const IID& iid) {
  return iid == IID_QUVIAdpPLMIdentificator && OffersIdentificator() ? new IdentificatorTie(*this)
                                                                     : nullptr;
}

QUVBaseUnknown* Identificator::TieInPlace(const IID& iid) const {
  return iid == IID_QUVIAdpPLMIdentificator && OffersIdentificator() ? &_tie : nullptr;
}

Identificator* IdentificatorBehindObject(QUVBaseUnknown* pointer) {
  return HostObjectAs<Identificator>(pointer);
}

Component* ComponentBehindObject(QUVBaseUnknown* pointer) {
  return HostObjectAs<Component>(pointer);
}

}  // namespace sim
