#include "sim/core/HostObject.h"

#include <algorithm>
#include <new>

#include "sim/core/Lifetimes.h"

namespace sim {

void HostObject::DeleteTies() {
  // Each tie is the heap's; the chain is the arena's for a kept object, the
  // heap's for one made for a caller, whose memory all goes at its freeing.
  for (TieEntry* entry = _ties; entry;) {
    TieEntry* next = entry->next;
    delete entry->tie;
    if (_perCaller) delete entry;
    entry = next;
  }
}

void HostObject::RecordCount(const char* method) const {
  _core->GetJournal().Record(Label(), method, {}, std::to_string(_count));
}

ULONG HostObject::AcquireAudited() {
  Touch();
  ++_count;
  if (_core->GetJournal().On(Journal::References)) RecordCount("AddRef");
  return _count;
}

ULONG HostObject::DropAudited() {
  if (_count <= 1) return OverRelease();
  --_count;
  if (_core->GetJournal().On(Journal::References)) RecordCount("Release");
  return _count;
}

// Beside the burial, which it inlines: an identificator is freed at every
// release of the library's.
ULONG HostObject::DropPerCaller() {
  if (_freed || _count == 0) {
    _core->GetAudit().OverRelease(Label());
    return 0;
  }
  --_count;
  if (_core->GetJournal().On(Journal::References)) RecordCount("Release");
  if (_count == 0) {
    _freed = true;
    _core->GetGraveyard().BuryLive(this);
  }
  return _count;
}

ULONG HostObject::OverRelease() const {
  _core->GetAudit().OverRelease(Label());
  return _count;
}

const IID& HostObjectIid() {
  static const IID iid = {
      0x51560fffu, 0x0fff, 0x51f0, {0x80, 0x00, 0x51, 0x55, 0x56, 0x0f, 0xff, 0xff}};
  return iid;
}

QUVBaseUnknown* HostObject::FindTie(const IID& iid) const {
  if (QUVBaseUnknown* tie = TieInPlace(iid)) return tie;
  for (const TieEntry* entry = _ties; entry; entry = entry->next)
    if (entry->iid == iid) return entry->tie;
  return nullptr;
}

bool HostObject::IsListedWithheld(const IID& iid) const {
  const std::vector<IID>& withheld = _switches->withheld;
  return std::find(withheld.begin(), withheld.end(), iid) != withheld.end();
}

void HostObject::AddTie(const IID& iid, QUVBaseUnknown* tie) {
  if (_perCaller) {
    _ties = new TieEntry{iid, tie, _ties};
    return;
  }
  void* memory = _core->GetArena().Allocate(sizeof(TieEntry), alignof(TieEntry));
  _ties = ::new (memory) TieEntry{iid, tie, _ties};
}

void HostObject::ReportUse() const { _core->GetAudit().UseAfterFree(Label()); }

QUVBaseUnknown* HostObject::MakeTearOff(const IID& iid, std::uint8_t interfaceIndex) {
  TieBase* tie = MakeTie(iid);
  if (!tie) return nullptr;
  tie->BecomeTearOff(interfaceIndex);
  _core->GetGraveyard().AdoptTearOff(tie);
  return tie->Pointer();
}

HRESULT HostObject::Cast(const IID& iid, void** out) {
  // A tie kept in place is what the search would find first: while queries
  // are plain and the object is live, it is handed out before the search.
  if (PlainQueries() && !_freed) {
    if (QUVBaseUnknown* tie = TieInPlace(iid)) {
      *out = tie;
      ++_count;
      return S_OK;
    }
  }
  Touch();
  // The interface's place in the host's table, found once: what follows asks
  // small integers, not identifiers.
  const std::uint8_t interfaceIndex = InterfaceIndex(iid);
  // A test's switches, new ties at each query and the journal take the long
  // way; every other cast is answered here, with the same outcome.
  if (!PlainQueries()) return QueryTheLongWay(iid, interfaceIndex, out);
  if (interfaceIndex == 0) {
    *out = Self();
    Acquire();
    return S_OK;
  }
  if (_core->RealLifetimes() && IsTearOffInterfaceAt(interfaceIndex)) {
    *out = MakeTearOff(iid, interfaceIndex);  // with its own first reference
    return *out ? S_OK : E_NOINTERFACE;
  }
  QUVBaseUnknown* tie = FindTie(iid);
  if (!tie) {
    if (TieBase* made = MakeTie(iid)) {
      tie = made->Pointer();
      AddTie(iid, tie);
    }
  }
  *out = tie;
  if (!tie) return E_NOINTERFACE;
  Acquire();
  return S_OK;
}

HRESULT HostObject::QueryTheLongWay(const IID& iid, std::uint8_t interfaceIndex, void** out) {
  *out = nullptr;
  HRESULT status = E_NOINTERFACE;
  bool tearOff = false;
  if (interfaceIndex == 0) {
    *out = Self();
    status = S_OK;
  } else if (!IsWithheld(iid) && _core->RealLifetimes() && IsTearOffInterfaceAt(interfaceIndex)) {
    *out = MakeTearOff(iid, interfaceIndex);
    tearOff = *out != nullptr;
    if (*out) status = S_OK;
  } else if (!IsWithheld(iid)) {
    *out = _newTies ? nullptr : FindTie(iid);
    if (!*out) {
      if (TieBase* tie = MakeTie(iid)) {
        *out = tie->Pointer();
        AddTie(iid, tie->Pointer());
      }
    }
    if (*out) status = S_OK;
  }
  if (_switches && !_switches->castFaults.empty()) status = Disagree(iid, status, out, tearOff);
  if (_core->GetJournal().On(Journal::References)) RecordQuery(iid, status, *out != nullptr);
  if (*out && !tearOff) Acquire();  // a tear-off comes with its own first reference
  return status;
}

void HostObject::RecordQuery(const IID& iid, HRESULT status, bool pointer) const {
  _core->GetJournal().Record(Label(), "QueryInterface", {InterfaceName(iid)},
                             SUCCEEDED(status)
                                 ? (pointer ? "S_OK" : "S_OK, null")
                                 : (pointer ? "E_FAIL, with pointer" : "E_NOINTERFACE"));
}

void HostObject::DisagreeOnCast(const IID& iid, CastFault fault, int after) {
  std::vector<CastFaultEntry>& faults = GetSwitches().castFaults;
  faults.erase(std::remove_if(faults.begin(), faults.end(),
                              [&](const CastFaultEntry& entry) { return entry.iid == iid; }),
               faults.end());
  if (fault != CastFault::None) faults.push_back({iid, fault, after});
}

HRESULT HostObject::Disagree(const IID& iid, HRESULT status, void** out, bool tearOff) {
  for (CastFaultEntry& entry : _switches->castFaults) {
    if (entry.iid != iid) continue;
    if (entry.after > 0) {
      --entry.after;
      return status;
    }
    if (entry.fault == CastFault::FailWithPointer) return *out ? E_FAIL : status;
    // A success with no pointer: what was to be handed out is not.
    if (*out && tearOff) static_cast<QUVBaseUnknown*>(*out)->Release();
    *out = nullptr;
    return S_OK;
  }
  return status;
}

void HostObject::Withhold(const IID& iid, bool withheld) {
  std::vector<IID>& list = GetSwitches().withheld;
  list.erase(std::remove(list.begin(), list.end(), iid), list.end());
  if (withheld) list.push_back(iid);
}

bool HostObject::Offers(const IID& iid) {
  if (iid == IID_QUVBaseUnknown) return true;
  if (IsWithheld(iid)) return false;
  if (FindTie(iid)) return true;
  if (_core->RealLifetimes() && IsTearOffInterface(iid)) {
    TieBase* tie = MakeTie(iid);
    if (tie) delete tie->Pointer();
    return tie != nullptr;
  }
  TieBase* tie = MakeTie(iid);
  if (!tie) return false;
  AddTie(iid, tie->Pointer());
  return true;
}

void HostObject::GiveNull(NullCall call, bool on) {
  if (on)
    GetSwitches().nullCalls |= Bit(call);
  else if (_switches)
    _switches->nullCalls &= ~Bit(call);
}

TieBase* HostObject::MakeTie(const IID&) { return nullptr; }

HostObject::Switches& HostObject::GetSwitches() {
  if (!_switches) _switches = std::make_unique<Switches>();
  _castsTheLongWay = true;
  return *_switches;
}

QUVBaseUnknown* HostObject::TieInPlace(const IID&) const { return nullptr; }

void HostObject::RecordGetImpl(int flag) const {
  _core->GetJournal().Record(Label(), "GetImpl", {std::to_string(flag)}, Label());
}

HostObject* HostObjectOf(QUVBaseUnknown* pointer) {
  if (!pointer) return nullptr;
  // Answered by host objects and their ties alone, without a reference and
  // without a GetImpl that the journal would show; anything else leaves it
  // null.
  void* object = nullptr;
  if (FAILED(pointer->QueryInterface(HostObjectIid(), &object))) return nullptr;
  return static_cast<HostObject*>(object);
}

std::string LabelOf(QUVBaseUnknown* pointer) {
  if (!pointer) return "null";
  HostObject* object = HostObjectOf(pointer);
  return object ? object->Label() : "object";
}

}  // namespace sim
