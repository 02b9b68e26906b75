// Real lifetimes: the objects that a real host makes for one caller and
// frees at that caller's last release, and the graveyard that keeps the
// freshest of them as tombstones.
//
// Under Lifetimes::Real (the default) these are made per caller:
//   - tear-off interfaces (TearOff in Interfaces.def), each cast a new small
//     object with a count of its own;
//   - adapter identificators, one per GetAdpIdentificator and per PLMID
//     conversion;
//   - notifications, one per publication, released by the host after its
//     dispatch.
// A freed object goes to the graveyard: its memory stays, marked freed, so
// that a use or a release of it is a report that names it; the oldest
// tombstones are deleted for real, where a use is a sanitizer's report.
// Under Lifetimes::Kept the host keeps every object and each object has one
// tie per interface.
#ifndef SIM_CORE_LIFETIMES_H
#define SIM_CORE_LIFETIMES_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "QUVBaseUnknown.h"
#include "sim/core/BlockPool.h"
#include "sim/core/HostObject.h"

namespace sim {

class Audit;

// A place in the graveyard's ring of live tear-offs, which runs through a
// head in the graveyard: neither an adoption nor a burial asks whether a
// neighbour is there.
struct LiveLink {
  LiveLink* previous;
  LiveLink* next;
};

// The per-caller side of a tie: a tie that is a tear-off counts its own
// references and is freed at its last release. Also tells a use of a tie
// whose object is freed. A tear-off is made at every cast and 200,000 of them
// can be live at once, so it has no table of virtual functions of its own
// (the interface's serves: the tie is deleted through Pointer()) and small
// fields.
class TieBase {
 public:
  explicit TieBase(HostObject& owner) : _ownerObject(&owner) {}
  TieBase(const TieBase&) = delete;
  TieBase& operator=(const TieBase&) = delete;

  // The interface pointer that the tie is: the host hands it out, and
  // deleting it deletes the tie.
  QUVBaseUnknown* Pointer() const {
    return reinterpret_cast<QUVBaseUnknown*>(reinterpret_cast<char*>(const_cast<TieBase*>(this)) -
                                             _pointerOffset);
  }

  // Makes the tie a tear-off for the interface, with one reference for the
  // caller of the cast.
  void BecomeTearOff(Place place) {
    _interface = place;
    _own = 1;
  }
  bool IsTearOff() const { return _interface != Place::None; }
  bool Freed() const { return _freed; }
  ULONG OwnCount() const { return _own; }
  // "QUVIAlias(Rim)" for a tear-off.
  std::string TearOffLabel() const;

 protected:
  ~TieBase() = default;
  HostObject& OwnerObject() const { return *_ownerObject; }
  // Where the tie's interface pointer lies before this part of it, and the
  // tie's size: told by the tie's constructor.
  void SetLayout(std::size_t pointerOffset, std::size_t size) {
    _pointerOffset = static_cast<std::uint8_t>(pointerOffset);
    _blockGrains =
        static_cast<std::uint8_t>((size + BlockPool::kAlignment - 1) / BlockPool::kAlignment);
  }
  // Reports a call on a freed tear-off or on a tie of a freed object.
  void Touch() const {
    if (_freed || _ownerFreed()) ReportUse();
  }
  // The same for a tie of an object that is never freed, which the host
  // keeps: its own state alone.
  void TouchOfKept() const {
    if (_freed) ReportUse();
  }
  ULONG AddOwn();
  // -1 on the tear-off's count; frees it into the graveyard at 0.
  inline ULONG DropOwn();

 private:
  friend class Graveyard;
  bool _ownerFreed() const { return _ownerObject->Freed(); }
  // Gives the tie's block back to the pool without its destructors, which do
  // nothing: the tombstone ring's eviction.
  void Discard() { BlockPool::GiveGrains(Pointer(), _blockGrains); }
  void ReportUse() const;
  // The counts' long way, with the audit's reports and the journal's lines;
  // the short one serves a live tear-off with the journal off.
  ULONG AddOwnAudited();
  ULONG DropOwnAudited();

  // The tear-off behind its place in the graveyard's ring: the place is
  // its first field.
  static TieBase* OfLink(LiveLink* link) { return reinterpret_cast<TieBase*>(link); }
  static const TieBase* OfLink(const LiveLink* link) {
    return reinterpret_cast<const TieBase*>(link);
  }

  // The graveyard's ring of live tear-offs, through the tear-offs
  // themselves: no allocation and no hashing per cast. First, for OfLink.
  LiveLink _live{nullptr, nullptr};
  HostObject* _ownerObject;
  std::uint32_t _own = 0;
  Place _interface = Place::None;  // of a tear-off
  std::uint8_t _pointerOffset = 0;
  std::uint8_t _blockGrains = 0;
  bool _freed = false;
};

// What the host made for one caller: the live ones, and the tombstones of
// the freed ones.
class Graveyard {
 public:
  Graveyard();
  ~Graveyard();
  Graveyard(const Graveyard&) = delete;
  Graveyard& operator=(const Graveyard&) = delete;

  // A new tear-off, live until its last release.
  void AdoptTearOff(TieBase* tie) {
    LiveLink& link = tie->_live;
    link.previous = &_liveTearOffs;
    link.next = _liveTearOffs.next;
    _liveTearOffs.next->previous = &link;
    _liveTearOffs.next = &link;
  }
  // A new per-caller host object, live until its last release: owned from
  // here on.
  void AdoptObject(HostObject& object) {
    if (_liveObjects.size() >= HostObject::kNotLive) TooManyLive();
    object.SetLiveSlot(static_cast<std::uint32_t>(_liveObjects.size()));
    _liveObjects.push_back(&object);
  }
  // Frees an object: it becomes a tombstone.
  void BuryObject(HostObject* object);

  // Labels, with references, of what callers made and never released.
  void ReportLive(Audit& audit) const;
  // Counted when asked, at an audit, not at each adoption and burial.
  std::size_t Live() const;
  // Frees made since the host began.
  long Freed() const { return _freed; }

  // Tombstones kept before the oldest is deleted for real.
  static constexpr std::size_t kTombstones = 1024;

 private:
  friend class TieBase;
  friend class HostObject;
  // BuryObject for an object known to be live: one that is not freed yet is
  // still in its slot.
  void BuryLive(HostObject* object) {
    const std::uint32_t slot = object->LiveSlot();
    HostObject* last = _liveObjects.back();
    _liveObjects[slot] = last;
    last->SetLiveSlot(slot);
    _liveObjects.pop_back();
    object->SetLiveSlot(HostObject::kNotLive);
    Keep(nullptr, object);
  }
  // Frees a tear-off at its last release: it becomes a tombstone.
  void BuryTearOff(TieBase* tie) {
    LiveLink& link = tie->_live;
    link.previous->next = link.next;
    link.next->previous = link.previous;
    Keep(tie, nullptr);
  }
  // Takes ownership of one of them.
  void Keep(TieBase* tearOff, HostObject* object) {
    ++_freed;
    // The oldest is deleted for real: a use of it now is the sanitizer's. A
    // tombstone is a tear-off or an object, never both. Its slot is taken
    // first, so that its deletion is the last thing done, with nothing
    // left to keep across the call that may make it.
    Tombstone& slot = _tombstones[_nextTombstone];
    const Tombstone oldest = slot;
    slot = {tearOff, object};
    _nextTombstone = (_nextTombstone + 1) & (kTombstones - 1);
    if (oldest.tearOff)
      oldest.tearOff->Discard();
    else if (oldest.object)
      DeleteObject(oldest.object);
  }
  static void DeleteObject(HostObject* object);
  [[noreturn]] static void TooManyLive();

  // Owned: deleted when the ring comes round to them, or with the graveyard.
  struct Tombstone {
    TieBase* tearOff;
    HostObject* object;
  };
  // The ring's head, newest next; the tear-offs are owned.
  LiveLink _liveTearOffs{&_liveTearOffs, &_liveTearOffs};
  // Owned; each knows its slot (HostObject::LiveSlot), so that its burial
  // is a swap with the last, not a search.
  std::vector<HostObject*> _liveObjects;
  // A ring of kTombstones, empty slots null: the slot taken next holds the
  // oldest tombstone.
  static_assert((kTombstones & (kTombstones - 1)) == 0, "the ring wraps by a mask");
  Tombstone _tombstones[kTombstones] = {};
  std::size_t _nextTombstone = 0;
  long _freed = 0;
};

inline ULONG TieBase::DropOwn() {
  HostCore& core = _ownerObject->GetCore();
  if (_freed || core.GetJournal().On(Journal::References)) return DropOwnAudited();
  if (--_own > 0) return _own;
  _freed = true;
  core.GetGraveyard().BuryTearOff(this);
  return 0;
}

}  // namespace sim

#endif
