#include "sim/core/HostObject.h"

#include <algorithm>

#include "sim/Host.h"

namespace sim {

HostObject::HostObject(Host& host) : _host(&host), _serial(host.TakeSerial()) {}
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

namespace {
// Most objects offer one or two interfaces: room for two at the first.
constexpr std::size_t kTieRoom = 2;
}  // namespace

const IID& HostObjectIid() {
  static const IID iid = {
      0x51560fffu, 0x0fff, 0x51f0, {0x80, 0x00, 0x51, 0x55, 0x56, 0x0f, 0xff, 0xff}};
  return iid;
}

QUVBaseUnknown* HostObject::FindTie(const IID& iid) const {
  for (const TieEntry& entry : _ties)
    if (entry.iid == iid) return entry.tie.get();
  return nullptr;
}

bool HostObject::IsWithheld(const IID& iid) const {
  return !_withheld.empty() &&
         std::find(_withheld.begin(), _withheld.end(), iid) != _withheld.end();
}

void HostObject::AddTie(const IID& iid, QUVBaseUnknown* tie) {
  if (_ties.empty()) _ties.reserve(kTieRoom);
  _ties.push_back({iid, std::unique_ptr<QUVBaseUnknown>(tie)});
}

HRESULT HostObject::Query(const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  if (iid == HostObjectIid()) {
    *out = this;
    return S_OK;
  }
  *out = nullptr;
  HRESULT status = E_NOINTERFACE;
  if (iid == IID_QUVBaseUnknown) {
    *out = Self();
    status = S_OK;
  } else if (!IsWithheld(iid)) {
    *out = _newTies ? nullptr : FindTie(iid);
    if (!*out) {
      if (QUVBaseUnknown* tie = MakeTie(iid)) {
        AddTie(iid, tie);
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
  if (IsWithheld(iid)) return false;
  if (FindTie(iid)) return true;
  QUVBaseUnknown* tie = MakeTie(iid);
  if (!tie) return false;
  AddTie(iid, tie);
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
  QUVBaseUnknown* implementation = pointer ? pointer->GetImpl(0) : nullptr;
  if (!implementation) return nullptr;
  // Answered by host objects alone, without a reference; anything else
  // leaves it null.
  void* object = nullptr;
  if (FAILED(implementation->QueryInterface(HostObjectIid(), &object))) return nullptr;
  return static_cast<HostObject*>(object);
}

std::string LabelOf(QUVBaseUnknown* pointer) {
  if (!pointer) return "null";
  HostObject* object = HostObjectOf(pointer);
  return object ? object->Label() : "object";
}

}  // namespace sim
