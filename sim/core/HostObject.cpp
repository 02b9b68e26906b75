#include "sim/core/HostObject.h"

#include <algorithm>

#include "sim/Host.h"

namespace sim {

HostObject::HostObject(Host& host) : _host(&host) {}
HostObject::~HostObject() = default;

ULONG HostObject::Acquire() {
  ++_count;
  Journal& journal = _host->GetJournal();
  if (journal.On(Journal::References))
    journal.Record(Label(), "AddRef", {}, std::to_string(_count));
  return _count;
}

ULONG HostObject::Drop() {
  if (_count <= 1) {
    _host->GetAudit().OverRelease(Label());
    return _count;
  }
  --_count;
  Journal& journal = _host->GetJournal();
  if (journal.On(Journal::References))
    journal.Record(Label(), "Release", {}, std::to_string(_count));
  return _count;
}

HRESULT HostObject::Query(const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  HRESULT status = E_NOINTERFACE;
  if (iid == IID_QUVBaseUnknown) {
    *out = Self();
    status = S_OK;
  } else if (std::find(_withheld.begin(), _withheld.end(), iid) == _withheld.end()) {
    for (const TieEntry& entry : _ties)
      if (entry.iid == iid) *out = entry.tie.get();
    if (!*out) {
      if (QUVBaseUnknown* tie = MakeTie(iid)) {
        _ties.push_back({iid, std::unique_ptr<QUVBaseUnknown>(tie)});
        *out = tie;
      }
    }
    if (*out) status = S_OK;
  }
  Journal& journal = _host->GetJournal();
  if (journal.On(Journal::References))
    journal.Record(Label(), "QueryInterface", {InterfaceName(iid)},
                   *out ? "S_OK" : "E_NOINTERFACE");
  if (*out) Acquire();
  return status;
}

void HostObject::Withhold(const IID& iid, bool withheld) {
  _withheld.erase(std::remove(_withheld.begin(), _withheld.end(), iid), _withheld.end());
  if (withheld) _withheld.push_back(iid);
}

bool HostObject::Offers(const IID& iid) {
  if (iid == IID_QUVBaseUnknown) return true;
  if (std::find(_withheld.begin(), _withheld.end(), iid) != _withheld.end()) return false;
  for (const TieEntry& entry : _ties)
    if (entry.iid == iid) return true;
  QUVBaseUnknown* tie = MakeTie(iid);
  if (!tie) return false;
  _ties.push_back({iid, std::unique_ptr<QUVBaseUnknown>(tie)});
  return true;
}

void HostObject::GiveNull(NullCall call, bool on) {
  if (on)
    _nullCalls |= Bit(call);
  else
    _nullCalls &= ~Bit(call);
}

bool HostObject::GivesNull(NullCall call) const {
  return (_nullCalls & Bit(call)) != 0 || _host->GivesNull(call);
}

QUVBaseUnknown* HostObject::MakeTie(const IID&) { return nullptr; }

HostObject* HostObjectOf(QUVBaseUnknown* pointer) {
  if (!pointer) return nullptr;
  return dynamic_cast<HostObject*>(pointer->GetImpl(0));
}

std::string LabelOf(QUVBaseUnknown* pointer) {
  if (!pointer) return "null";
  HostObject* object = HostObjectOf(pointer);
  return object ? object->Label() : "object";
}

}  // namespace sim
