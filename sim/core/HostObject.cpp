/*
 * Implements the less frequent paths of a host object: audited counting, casts under switches or
 * journaling, and the extras that hold kept ties and faults. The inline Acquire, Drop and CastTo
 * in the header handle the plain cases and come here when a state flag, the count or the journal
 * demands it. The flags in _state mirror what the core's extras table holds, so both must change
 * together: GetExtras sets kHasExtras as it creates the entry, and GetSwitches also sends later
 * casts the long way.
 */
#include "sim/core/HostObject.h"

#include <algorithm>
#include <new>

#include "sim/core/Lifetimes.h"

namespace sim {

void HostObject::DropExtras() {
  // Each tie is the pool's; the chain is the arena's for a kept object, the
  // pool's for one made for a caller, whose memory all goes at its freeing.
  ObjectExtrasTable& table = _core->GetExtras();
  // Existing relies on the entry being there; the destructor calls this only with kHasExtras set.
  // The next link is read before its entry is deleted.
  for (KeptTieEntry* entry = table.Existing(this).ties; entry;) {
    KeptTieEntry* next = entry->next;
    delete entry->tie;
    if (PerCaller()) delete entry;
    entry = next;
  }
  table.Erase(this);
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
  // The last reference is the host's own, so at 1 the release is reported and the count stays 1.
  if (_count <= 1) return OverRelease();
  --_count;
  if (_core->GetJournal().On(Journal::References)) RecordCount("Release");
  return _count;
}

ULONG HostObject::DropPerCaller() {
  // Freed is tested besides the count because an AddRef after the freeing raises the count to 1
  // again; the Release that follows must not bury the object twice.
  if (Freed() || _count == 0) {
    _core->GetAudit().OverRelease(Label());
    return 0;
  }
  --_count;
  if (_core->GetJournal().On(Journal::References)) RecordCount("Release");
  if (_count == 0) {
    // Marked before the burial, so that the object already counts as freed when the graveyard
    // receives it.
    MarkFreed();
    _core->GetGraveyard().BuryLive(this);
  }
  return _count;
}

ULONG HostObject::OverRelease() const {
  _core->GetAudit().OverRelease(Label());
  return _count;
}

void HostObject::ReportUse() const { _core->GetAudit().UseAfterFree(Label()); }

HRESULT HostObject::CastTheLongWay(Place place, void** out, QUVBaseUnknown* self,
                                   const InterfaceList& offered) {
  Touch();
  *out = nullptr;
  // An unknown interface has Place::None, whose entry offers nothing, so it ends as E_NOINTERFACE.
  const Offer& offer = offered.at[Index(place)];
  bool tearOff = false;
  if (offer.kind == Offer::Kind::Self) {
    *out = self;  // withholding QUVBaseUnknown changes nothing
  } else if (offer.kind == Offer::Kind::None || IsWithheld(place)) {
    // lacks it
  } else if (offer.kind == Offer::Kind::TearOff && _core->RealLifetimes()) {
    *out = offer.make(*this, place);
    tearOff = *out != nullptr;
  } else if (_state & kNewTies) {
    *out = offer.make(*this, Place::None);
    // The chain takes each new tie, so that DropExtras deletes it with the object. The newest
    // stands first, and FindTie would return that one.
    if (*out) AddTie(place, static_cast<QUVBaseUnknown*>(*out));
  } else {
    *out = offer.kind == Offer::Kind::Itself    ? self
           : offer.kind == Offer::Kind::InPlace ? offer.inPlace(*this)
                                                : KeptTie(offer, place);
  }
  HRESULT status = *out ? S_OK : E_NOINTERFACE;
  if ((_state & kHasExtras) && !Extras().castFaults.empty())
    status = Disagree(place, status, out, tearOff);
  Journal& journal = _core->GetJournal();
  if (journal.On(Journal::References)) RecordQuery(place, status, *out != nullptr);
  // A tear-off comes with its own first reference; a freed object's use is
  // reported above, once.
  if (*out && !tearOff) {
    // Counted by pointer, not by status: a cast made to fail with a pointer still hands out a
    // reference.
    ++_count;
    if (journal.On(Journal::References)) RecordCount("AddRef");
  }
  return status;
}

QUVBaseUnknown* HostObject::KeptTie(const Offer& offer, Place place) {
  if (QUVBaseUnknown* tie = FindTie(place)) return tie;
  // Place::None asks for a plain tie that shares the object's count, not a tear-off. A null result
  // is not remembered, so the next cast asks again.
  QUVBaseUnknown* made = offer.make(*this, Place::None);
  if (made) AddTie(place, made);
  return made;
}

QUVBaseUnknown* HostObject::FindTie(Place place) const {
  if (!(_state & kHasExtras)) return nullptr;
  for (const KeptTieEntry* entry = Extras().ties; entry; entry = entry->next)
    if (entry->place == place) return entry->tie;
  return nullptr;
}

void HostObject::AddTie(Place place, QUVBaseUnknown* tie) {
  ObjectExtras& extras = GetExtras();
  // Must agree with DropExtras, which deletes the entries of per-caller objects alone; arena
  // entries are never deleted singly.
  if (PerCaller()) {
    extras.ties = new KeptTieEntry{place, tie, extras.ties};
    return;
  }
  void* memory = _core->GetArena().Allocate(sizeof(KeptTieEntry), alignof(KeptTieEntry));
  extras.ties = ::new (memory) KeptTieEntry{place, tie, extras.ties};
}

void HostObject::RecordQuery(Place place, HRESULT status, bool pointer) const {
  _core->GetJournal().Record(Label(), "QueryInterface", {InterfaceName(place)},
                             SUCCEEDED(status)
                                 ? (pointer ? "S_OK" : "S_OK, null")
                                 : (pointer ? "E_FAIL, with pointer" : "E_NOINTERFACE"));
}

void HostObject::DisagreeOnCast(const IID& iid, CastFault fault, int after) {
  const Place place = PlaceOf(iid);
  std::vector<CastFaultEntry>& faults = GetSwitches().castFaults;
  // Any earlier fault of this interface goes first, so there is at most one entry per place and
  // None simply lifts it.
  faults.erase(std::remove_if(faults.begin(), faults.end(),
                              [&](const CastFaultEntry& entry) { return entry.place == place; }),
               faults.end());
  if (fault != CastFault::None && place != Place::None) faults.push_back({place, fault, after});
}

HRESULT HostObject::Disagree(Place place, HRESULT status, void** out, bool tearOff) {
  for (CastFaultEntry& entry : Extras().castFaults) {
    if (entry.place != place) continue;
    // With after = 2, the first two casts lower it to 1 and 0 and keep their status; the third and
    // later ones get the fault.
    if (entry.after > 0) {
      --entry.after;
      return status;
    }
    // Without a pointer to hand out, the cast keeps its ordinary E_NOINTERFACE.
    if (entry.fault == CastFault::FailWithPointer) return *out ? E_FAIL : status;
    // A success with no pointer: what was to be handed out is not.
    if (*out && tearOff) static_cast<QUVBaseUnknown*>(*out)->Release();
    *out = nullptr;
    return S_OK;
  }
  return status;
}

void HostObject::Withhold(const IID& iid, bool withheld) {
  // An unknown interface gives a zero bit, which changes nothing.
  const std::uint32_t bit = PlaceBit(PlaceOf(iid));
  ObjectExtras& switches = GetSwitches();
  switches.withheld = withheld ? switches.withheld | bit : switches.withheld & ~bit;
}

bool HostObject::Offers(const IID& iid) {
  const Place place = PlaceOf(iid);
  const Offer& offer = Interfaces().at[Index(place)];
  switch (offer.kind) {
    case Offer::Kind::None:
      return false;
    case Offer::Kind::Self:
      return true;
    case Offer::Kind::Itself:
      return !IsWithheld(place);
    case Offer::Kind::InPlace:
      return !IsWithheld(place) && offer.inPlace(*this);
    case Offer::Kind::TearOff:
      if (_core->RealLifetimes()) {
        if (IsWithheld(place)) return false;
        // A plain tie is made just to see whether the object has the interface, then deleted;
        // asking for the tear-off itself would create a reference that someone must release.
        QUVBaseUnknown* made = offer.make(*this, Place::None);
        delete made;
        return made != nullptr;
      }
      break;
    case Offer::Kind::Kept:
      break;
  }
  // This may make the tie and leave it in the chain for later casts, but takes no reference.
  return !IsWithheld(place) && KeptTie(offer, place);
}

void HostObject::GiveNull(NullCall call, bool on) {
  // Without extras there is nothing to lift, and none are created for it.
  if (!on && !(_state & kHasExtras)) return;
  ObjectExtras& switches = on ? GetSwitches() : Extras();
  switches.nullCalls = on ? switches.nullCalls | Bit(call) : switches.nullCalls & ~Bit(call);
  // kNullCalls stays set while at least one call gives null, so GivesNull can skip the table
  // lookup otherwise.
  _state = switches.nullCalls != 0 ? _state | kNullCalls : _state & ~kNullCalls;
}

// Callers make sure of kHasExtras first.
ObjectExtras& HostObject::Extras() const { return _core->GetExtras().Existing(this); }

ObjectExtras& HostObject::GetExtras() {
  if (_state & kHasExtras) return Extras();
  _state |= kHasExtras;
  return _core->GetExtras().Of(this);
}

ObjectExtras& HostObject::GetSwitches() {
  ObjectExtras& extras = GetExtras();
  extras.switched = true;
  // SetLongWay reads the switched flag, so it comes after it. The short way checks neither
  // withheld interfaces nor cast faults.
  SetLongWay();
  return extras;
}

void HostObject::RecordGetImpl(int flag) const {
  _core->GetJournal().Record(Label(), "GetImpl", {std::to_string(flag)}, Label());
}

HostObject* HostObjectOf(QUVBaseUnknown* pointer) {
  if (!pointer) return nullptr;
  // Answered by host objects and their ties alone, without a reference and
  // without a GetImpl that the journal would show; anything else leaves it
  // null.
  void* object = nullptr;
  if (FAILED(pointer->QueryInterface(kHostObjectIid, &object))) return nullptr;
  // Cast stored a HostObject pointer in the void pointer, so this converts back to exactly that
  // type.
  return static_cast<HostObject*>(object);
}

std::string LabelOf(QUVBaseUnknown* pointer) {
  if (!pointer) return "null";
  HostObject* object = HostObjectOf(pointer);
  return object ? object->Label() : "object";
}

}  // namespace sim
