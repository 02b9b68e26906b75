#include "sim/core/HostObject.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "sim/Host.h"

namespace sim {

HostObject::HostObject(Host& host)
    : _host(&host),
      _journal(&host.GetJournal()),
      _serial(static_cast<std::uint32_t>(host.TakeSerial())) {}
HostObject::~HostObject() {
  // The ties' memory is the arena's; each one's destructor still runs.
  for (TieEntry* entry = _ties; entry; entry = entry->next) delete entry->tie;
}

void HostObject::RecordCount(const char* method) const {
  _host->GetJournal().Record(Label(), method, {}, std::to_string(_count));
}

ULONG HostObject::OverRelease() const {
  _host->GetAudit().OverRelease(Label());
  return _count;
}

const IID& HostObjectIid() {
  static const IID iid = {
      0x51560fffu, 0x0fff, 0x51f0, {0x80, 0x00, 0x51, 0x55, 0x56, 0x0f, 0xff, 0xff}};
  return iid;
}

void* TieMemory(std::size_t size) {
  Host* host = Host::Current();
  if (!host) {
    std::fprintf(stderr, "host: fatal: an interface was made with no current host\n");
    std::abort();
  }
  return host->GetArena().Allocate(size, alignof(std::max_align_t));
}

QUVBaseUnknown* HostObject::FindTie(const IID& iid) const {
  for (const TieEntry* entry = _ties; entry; entry = entry->next)
    if (entry->iid == iid) return entry->tie;
  return nullptr;
}

bool HostObject::IsListedWithheld(const IID& iid) const {
  return std::find(_withheld->begin(), _withheld->end(), iid) != _withheld->end();
}

void HostObject::AddTie(const IID& iid, QUVBaseUnknown* tie) {
  void* memory = _host->GetArena().Allocate(sizeof(TieEntry), alignof(TieEntry));
  _ties = ::new (memory) TieEntry{iid, tie, _ties};
}

HRESULT HostObject::Query(const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  if (IsHostObjectIid(iid)) {
    *out = this;
    return S_OK;
  }
  *out = nullptr;
  if (iid == IID_QUVBaseUnknown) {
    *out = Self();
  } else if (!IsWithheld(iid)) {
    *out = _newTies ? nullptr : FindTie(iid);
    if (!*out) {
      if (QUVBaseUnknown* tie = MakeTie(iid)) {
        AddTie(iid, tie);
        *out = tie;
      }
    }
  }
  if (_journal->On(Journal::References)) RecordQuery(iid, *out != nullptr);
  if (!*out) return E_NOINTERFACE;
  Acquire();
  return S_OK;
}

void HostObject::RecordQuery(const IID& iid, bool found) const {
  _host->GetJournal().Record(Label(), "QueryInterface", {InterfaceName(iid)},
                             found ? "S_OK" : "E_NOINTERFACE");
}

void HostObject::Withhold(const IID& iid, bool withheld) {
  if (!_withheld) _withheld = std::make_unique<std::vector<IID>>();
  _withheld->erase(std::remove(_withheld->begin(), _withheld->end(), iid), _withheld->end());
  if (withheld) _withheld->push_back(iid);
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
