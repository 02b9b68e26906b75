/*
 * Counts the references of ties, and holds, reports and finally deletes what the host made for
 * single callers. A tie's last release marks it freed and moves it from the live ring to the
 * tombstones, where the flag still turns a later call into an audit report.
 */
#include "sim/core/Lifetimes.h"

#include <cstdio>
#include <cstdlib>
#include <type_traits>

#include "sim/core/Audit.h"
#include "sim/core/HostObject.h"
#include "sim/core/Journal.h"

namespace sim {

std::string TieBase::TearOffLabel() const {
  return std::string(IsTearOff() ? InterfaceName(_interface) : "tie") + "(" +
         _ownerObject->Label() + ")";
}

void TieBase::ReportUse() const {
  // Names whichever is freed: the tie itself, as in "QUVIAlias(Rim)", or else the object behind
  // it.
  _ownerObject->GetCore().GetAudit().UseAfterFree(_freed ? TearOffLabel() : _ownerObject->Label());
}

ULONG TieBase::AddOwn() {
  if (_freed || _ownerFreed() || _ownerObject->GetJournal().On(Journal::References))
    return AddOwnAudited();
  return ++_own;
}

ULONG TieBase::AddOwnAudited() {
  Touch();
  ++_own;
  Journal& journal = _ownerObject->GetJournal();
  if (journal.On(Journal::References))
    journal.Record(TearOffLabel(), "AddRef", {}, std::to_string(_own));
  return _own;
}

ULONG TieBase::DropOwnAudited() {
  HostCore& core = _ownerObject->GetCore();
  // A freed tie must not count down: from 0 the unsigned count would wrap to 4294967295.
  if (_freed) {
    core.GetAudit().OverRelease(TearOffLabel());
    return 0;
  }
  --_own;
  Journal& journal = core.GetJournal();
  if (journal.On(Journal::References))
    journal.Record(TearOffLabel(), "Release", {}, std::to_string(_own));
  if (_own > 0) return _own;
  _freed = true;
  core.GetGraveyard().BuryTearOff(this);
  return 0;
}

// OfLink casts the address of the first field back to the tie, which needs a standard layout; a
// virtual function would break it.
static_assert(std::is_standard_layout<TieBase>::value, "OfLink needs the place first");

Graveyard::Graveyard() = default;

Graveyard::~Graveyard() {
  for (const Tombstone& tombstone : _tombstones) {
    if (tombstone.tearOff) delete tombstone.tearOff->Pointer();
    delete tombstone.object;
  }
  for (LiveLink* link = _liveTearOffs.next; link != &_liveTearOffs;) {
    // Read first, since the link lies inside the tie that the next line deletes.
    LiveLink* next = link->next;
    delete TieBase::OfLink(link)->Pointer();
    link = next;
  }
  for (HostObject* object : _liveObjects) delete object;
}

std::size_t Graveyard::Live() const {
  std::size_t live = _liveObjects.size();
  for (const LiveLink* link = _liveTearOffs.next; link != &_liveTearOffs; link = link->next) ++live;
  return live;
}

void Graveyard::DeleteObject(HostObject* object) { delete object; }

void Graveyard::TooManyLive() {
  std::fprintf(stderr, "host: fatal: more than %u objects made for one caller live at once\n",
               HostObject::kNotLive - 1);
  std::abort();
}

void Graveyard::BuryObject(HostObject* object) {
  // An object that is not live here is left alone, so a second burial makes no second tombstone.
  const std::uint32_t slot = object->LiveSlot();
  if (slot == HostObject::kNotLive || slot >= _liveObjects.size() || _liveObjects[slot] != object)
    return;
  BuryLive(object);
}

void Graveyard::ReportLive(Audit& audit) const {
  // No test of the count is needed: a tear-off leaves the ring when its count reaches 0.
  for (const LiveLink* link = _liveTearOffs.next; link != &_liveTearOffs; link = link->next) {
    const TieBase* tie = TieBase::OfLink(link);
    audit.StillReferenced(tie->TearOffLabel(), tie->OwnCount());
  }
  for (const HostObject* object : _liveObjects)
    if (object->Count() > 0) audit.StillReferenced(object->Label(), object->Count());
}

}  // namespace sim
