#include "sim/core/Lifetimes.h"

#include <type_traits>

#include "QUVIAlias.h"
#include "QUVIPLMCacheCustomization.h"
#include "QUVIPLMComponent.h"
#include "QUVIPLMNavVisuUpdate.h"
#include "QUVIRLKNavObjAttrWrite.h"
#include "sim/Host.h"
#include "sim/core/Audit.h"
#include "sim/core/HostObject.h"
#include "sim/core/Journal.h"

namespace sim {

bool IsTearOffInterface(const IID& iid) { return IsTearOffInterfaceAt(InterfaceIndex(iid)); }

std::string TieBase::TearOffLabel() const {
  return std::string(IsTearOff() ? InterfaceNameAt(_interface) : "tie") + "(" +
         _ownerObject->Label() + ")";
}

void TieBase::ReportUse() const {
  _ownerObject->GetHost().GetAudit().UseAfterFree(_freed ? TearOffLabel() : _ownerObject->Label());
}

ULONG TieBase::AddOwn() {
  if (_freed || _ownerFreed() || JournalsReferences()) return AddOwnAudited();
  return ++_own;
}

ULONG TieBase::AddOwnAudited() {
  Touch();
  ++_own;
  Journal& journal = _ownerObject->GetHost().GetJournal();
  if (journal.On(Journal::References))
    journal.Record(TearOffLabel(), "AddRef", {}, std::to_string(_own));
  return _own;
}

ULONG TieBase::DropOwnAudited() {
  Host& host = _ownerObject->GetHost();
  if (_freed) {
    host.GetAudit().OverRelease(TearOffLabel());
    return 0;
  }
  --_own;
  Journal& journal = host.GetJournal();
  if (journal.On(Journal::References))
    journal.Record(TearOffLabel(), "Release", {}, std::to_string(_own));
  if (_own > 0) return _own;
  _freed = true;
  host.GetGraveyard().BuryTearOff(this);
  return 0;
}

bool TieBase::JournalsReferences() const {
  return _ownerObject->GetHost().GetJournal().On(Journal::References);
}

static_assert(std::is_standard_layout<TieBase>::value, "OfLink needs the place first");

Graveyard::Graveyard() = default;

Graveyard::~Graveyard() {
  for (const Tombstone& tombstone : _tombstones) {
    if (tombstone.tearOff) delete tombstone.tearOff->Pointer();
    delete tombstone.object;
  }
  for (LiveLink* link = _liveTearOffs.next; link != &_liveTearOffs;) {
    LiveLink* next = link->next;
    delete TieBase::OfLink(link)->Pointer();
    link = next;
  }
  for (HostObject* object : _liveObjects) delete object;
}

// Inline where a tear-off is buried: that is at the rate of the casts.
inline void Graveyard::Keep(TieBase* tearOff, HostObject* object) {
  ++_freed;
  // The oldest is deleted for real: a use of it now is the sanitizer's. A
  // tombstone is a tear-off or an object, never both.
  Tombstone& oldest = _tombstones[_nextTombstone];
  if (oldest.tearOff)
    oldest.tearOff->Discard();
  else if (oldest.object)
    DeleteObject(oldest.object);
  oldest = {tearOff, object};
  _nextTombstone = (_nextTombstone + 1) & (kTombstones - 1);
}

void Graveyard::DeleteObject(HostObject* object) { delete object; }

inline void Graveyard::BuryTearOff(TieBase* tie) {
  LiveLink& link = tie->_live;
  link.previous->next = link.next;
  link.next->previous = link.previous;
  --_liveTearOffCount;
  Keep(tie, nullptr);
}

// After the burial it inlines: a tear-off is freed at the rate of the casts.
ULONG TieBase::DropOwn() {
  if (_freed || JournalsReferences()) return DropOwnAudited();
  if (--_own > 0) return _own;
  _freed = true;
  _ownerObject->GetHost().GetGraveyard().BuryTearOff(this);
  return 0;
}

inline void Graveyard::Bury(HostObject* object) {
  const std::uint32_t slot = object->_liveSlot;
  if (slot == HostObject::kNotLive || slot >= _liveObjects.size() || _liveObjects[slot] != object)
    return;
  HostObject* last = _liveObjects.back();
  _liveObjects[slot] = last;
  last->_liveSlot = slot;
  _liveObjects.pop_back();
  object->_liveSlot = HostObject::kNotLive;
  Keep(nullptr, object);
}

void Graveyard::BuryObject(HostObject* object) { Bury(object); }

// Beside the burial, which it inlines: an identificator is freed at every
// release of the library's.
ULONG HostObject::DropPerCaller() {
  if (_freed || _count == 0) {
    _host->GetAudit().OverRelease(Label());
    return 0;
  }
  --_count;
  if (_journal->On(Journal::References)) RecordCount("Release");
  if (_count == 0) {
    _freed = true;
    _host->GetGraveyard().Bury(this);
  }
  return _count;
}

void Graveyard::ReportLive(Audit& audit) const {
  for (const LiveLink* link = _liveTearOffs.next; link != &_liveTearOffs; link = link->next) {
    const TieBase* tie = TieBase::OfLink(link);
    audit.StillReferenced(tie->TearOffLabel(), tie->OwnCount());
  }
  for (const HostObject* object : _liveObjects)
    if (object->Count() > 0) audit.StillReferenced(object->Label(), object->Count());
}

}  // namespace sim
