// The substitute host's side of every host object: its audited reference
// count, its interface casts and its fault switches.
//
// The host keeps one owning reference on every object it makes, so a count
// starts at 1. A release that would take it below that is reported to the
// audit by the object's label and ignored: the object stays, a tombstone,
// and the test that caused it fails instead of crashing.
//
// An object that the host makes for one caller (Host::MakePerCaller) has no
// host reference: its count is its callers', and its last release frees it
// into the host's graveyard, where any later use of it is reported.
//
// Each host class lists the interfaces it offers as data, one line each, and
// HostObject::Cast answers every cast of the object and of its ties from
// that list (the lines are made in Tie.h):
//
//   const InterfaceList Occurrence::kInterfaces = ListOf({
//       Itself<NavigateTie>(Place::QUVIImmOccurrenceNavigate),
//       Made<CacheTie>(Place::QUVIPLMCacheCustomization),
//   });
#ifndef SIM_CORE_HOSTOBJECT_H
#define SIM_CORE_HOSTOBJECT_H

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "QUVBaseUnknown.h"
#include "sim/core/BlockPool.h"
#include "sim/core/CastFault.h"
#include "sim/core/HostCore.h"
#include "sim/core/Interfaces.h"
#include "sim/core/Journal.h"
#include "sim/core/NullCall.h"

namespace sim {

class HostObject;
class TieBase;

// What a class offers of one interface.
struct Offer {
  enum class Kind : std::uint8_t {
    None,     // lacks it
    Self,     // QUVBaseUnknown: the object itself
    Itself,   // the object itself, which derives from the interface
    InPlace,  // a tie that the object keeps inside itself
    Kept,     // a tie made at the first cast and kept in the object's chain
    TearOff   // under real lifetimes a tie made at each cast, else as Kept
  };
  Kind kind = Kind::None;
  // A new tie of the object for the interface, or null where this object
  // lacks it; for a tear-off place, a tear-off for that interface with its
  // own first reference, adopted by the graveyard.
  QUVBaseUnknown* (*make)(HostObject& object, Place tearOff) = nullptr;
  // In place: the tie kept inside the object, or null where it lacks it.
  QUVBaseUnknown* (*inPlace)(HostObject& object) = nullptr;
};

// One line of a class's list.
struct Offered {
  Place place;
  Offer offer;
};

// A class's interfaces by place, made by ListOf; the last entry, that of
// Place::None, offers nothing.
struct InterfaceList {
  Offer at[kInterfaceCount + 1] = {};
};

// The list of a class that offers QUVBaseUnknown alone.
constexpr InterfaceList ListOf() {
  InterfaceList list;
  list.at[Index(Place::QUVBaseUnknown)].kind = Offer::Kind::Self;
  return list;
}
// The list of a class that offers these interfaces and QUVBaseUnknown.
template <std::size_t N>
constexpr InterfaceList ListOf(const Offered (&lines)[N]) {
  InterfaceList list = ListOf();
  for (const Offered& line : lines) list.at[Index(line.place)] = line.offer;
  return list;
}

class HostObject {
 public:
  explicit HostObject(HostCore& core) : _core(&core) {}
  virtual ~HostObject() {
    if (_state & kHasExtras) DropExtras();
  }
  HostObject(const HostObject&) = delete;
  HostObject& operator=(const HostObject&) = delete;

  // How journal lines and audit reports name the object, such as
  // "Occ(Bike/Wheel.1)" or "Rim".
  virtual std::string Label() const = 0;
  // The implementation object, which GetImpl(0) gives for every tie.
  virtual QUVBaseUnknown* Self() = 0;
  // The interfaces that the object's class offers.
  virtual const InterfaceList& Interfaces() const = 0;

  // AddRef and Release, audited: a freed object, a last reference and the
  // journal of references take the audited way.
  ULONG Acquire() {
    if ((_state & kFreed) || _core->GetJournal().On(Journal::References)) return AcquireAudited();
    return ++_count;
  }
  ULONG Drop() {
    if (_state & kPerCaller) return DropPerCaller();
    if (_count <= 1 || _core->GetJournal().On(Journal::References)) return DropAudited();
    return --_count;
  }
  ULONG Count() const { return _count; }
  // References held by others than the host.
  ULONG Extra() const { return (_state & kPerCaller) ? _count : _count - 1; }
  // Made for one caller, with no reference of the host's; starts at 0, the
  // first cast hands out the first reference.
  void MarkPerCaller() {
    _state |= kPerCaller;
    _count = 0;
  }
  bool PerCaller() const { return (_state & kPerCaller) != 0; }
  // Freed by its last release: a tombstone.
  bool Freed() const { return (_state & kFreed) != 0; }
  // Reports a call on the object, or through any of its ties, after its last
  // release.
  void Touch() const {
    if (_state & kFreed) ReportUse();
  }

  // QueryInterface of the object and of every tie of it: the object itself
  // for IID_QUVBaseUnknown, else its tie for the interface as its class
  // offers it, one reference either way; for the host's own kHostObjectIid
  // this HostObject, with no reference and no journal line.
  HRESULT Cast(const IID& iid, void** out, QUVBaseUnknown* self, const InterfaceList& offered) {
    if (!out) return E_INVALIDARG;
    const Place place = PlaceOf(iid);
    if (place == Place::None && iid == kHostObjectIid) {
      *out = this;
      return S_OK;
    }
    return CastTo(place, out, self, offered);
  }
  // The same for an interface known by its place. A test's switches, new
  // ties at each query, a freed object and the journal of references take
  // the long way; every other cast the short one, with the same outcome.
  HRESULT CastTo(Place place, void** out, QUVBaseUnknown* self, const InterfaceList& offered) {
    if ((_state & kLongWay) || _core->GetJournal().On(Journal::References))
      return CastTheLongWay(place, out, self, offered);
    const Offer& offer = offered.at[Index(place)];
    QUVBaseUnknown* given = nullptr;
    if (offer.kind == Offer::Kind::TearOff && _core->RealLifetimes()) {
      *out = offer.make(*this, place);  // with its own first reference
      return *out ? S_OK : E_NOINTERFACE;
    }
    if (offer.kind == Offer::Kind::Self || offer.kind == Offer::Kind::Itself)
      given = self;
    else if (offer.kind == Offer::Kind::InPlace)
      given = offer.inPlace(*this);
    else if (offer.kind != Offer::Kind::None)
      given = KeptTie(offer, place);
    *out = given;
    if (!given) return E_NOINTERFACE;
    ++_count;  // a live object, the journal off: a reference is a count
    return S_OK;
  }
  // The object's own QueryInterface, for the host's own queries.
  HRESULT Query(const IID& iid, void** out) { return Self()->QueryInterface(iid, out); }
  // An object can be made to lack an interface it normally offers.
  void Withhold(const IID& iid, bool withheld = true);
  // An object can be made to hand out a new tie at each query, as a host
  // whose interfaces are tear-offs does: pointers then differ while GetImpl(0)
  // gives the one object. The ties still share its count and live as long.
  void HandOutNewTies(bool on = true) {
    _state = on ? _state | kNewTies : _state & ~kNewTies;
    SetLongWay();
  }
  // Whether a cast to the interface would give a pointer, without a journal
  // line or a cast fault.
  bool Offers(const IID& iid);
  bool Withholds(const IID& iid) const { return IsWithheld(PlaceOf(iid)); }
  // Casts to the interface disagree with their status, after that many
  // casts that agree; CastFault::None lifts it.
  void DisagreeOnCast(const IID& iid, CastFault fault, int after = 0);

  // Journals a GetImpl of the library's (Journal::Lookups); the host's own
  // lookups go through HostObjectOf, which makes none.
  void NoteGetImpl(int flag) const {
    if (_core->GetJournal().On(Journal::Lookups)) RecordGetImpl(flag);
  }

  // A host call on this object can be made to give back null.
  void GiveNull(NullCall call, bool on = true);
  // The object's switch, then the host's.
  bool GivesNull(NullCall call) const {
    return ((_state & kNullCalls) && (Extras().nullCalls & Bit(call)) != 0) ||
           _core->GivesNull(call);
  }

  Host& GetHost() const { return _core->GetHost(); }
  HostCore& GetCore() const { return *_core; }
  Journal& GetJournal() const { return _core->GetJournal(); }

 private:
  friend class Graveyard;

  HRESULT CastTheLongWay(Place place, void** out, QUVBaseUnknown* self,
                         const InterfaceList& offered);
  // The kept tie for the interface, made at the first cast; or null.
  QUVBaseUnknown* KeptTie(const Offer& offer, Place place);
  // A tie of the chain, or null.
  QUVBaseUnknown* FindTie(Place place) const;
  void AddTie(Place place, QUVBaseUnknown* tie);
  // The chain of ties, the ties and the switches, for the destructor.
  void DropExtras();
  // Acquire and Drop with the audit's reports and the journal's lines.
  ULONG AcquireAudited();
  ULONG DropAudited();
  // Drop of an object made for one caller: frees it at its last release.
  ULONG DropPerCaller();
  ULONG OverRelease() const;
  void RecordCount(const char* method) const;
  void RecordGetImpl(int flag) const;
  void RecordQuery(Place place, HRESULT status, bool pointer) const;
  void ReportUse() const;
  bool IsWithheld(Place place) const {
    return (_state & kHasExtras) && (Extras().withheld & PlaceBit(place)) != 0;
  }
  // Applies a cast fault of the interface to the cast's outcome.
  HRESULT Disagree(Place place, HRESULT status, void** out, bool tearOff);
  static std::uint32_t PlaceBit(Place place) { return place == Place::None ? 0u : Bit(place); }

  // The object's extras (ObjectExtras.h), made when it has none; those it
  // has.
  ObjectExtras& GetExtras();
  ObjectExtras& Extras() const;
  // A test's switch is to be set: casts take the long way from now on.
  ObjectExtras& GetSwitches();
  // Casts take the long way with new ties at each query, a test's switches
  // or a freed object.
  void SetLongWay() {
    const bool longWay =
        (_state & (kNewTies | kFreed)) || ((_state & kHasExtras) && Extras().switched);
    _state = longWay ? _state | kLongWay : _state & ~kLongWay;
  }
  void MarkFreed() { _state |= kFreed | kLongWay; }

  // The flags in the low bits of the state, the object's place among the
  // graveyard's live objects made for one caller above them. kHasExtras:
  // the core keeps extras of the object; kNullCalls: a call of it gives null.
  enum : std::uint32_t {
    kNewTies = 1,
    kPerCaller = 2,
    kFreed = 4,
    kLongWay = 8,
    kHasExtras = 16,
    kNullCalls = 32
  };
  static constexpr unsigned kSlotShift = 6;
  static constexpr std::uint32_t kNotLive = ~std::uint32_t{0} >> kSlotShift;
  std::uint32_t LiveSlot() const { return _state >> kSlotShift; }
  void SetLiveSlot(std::uint32_t slot) {
    _state = (_state & ((1u << kSlotShift) - 1)) | (slot << kSlotShift);
  }

  // Two words beside the two tables of virtual functions: a structure of
  // a million objects feels every word. The rare rest is the core's
  // (ObjectExtras.h).
  HostCore* _core;  // the host's
  std::uint32_t _count = 1;
  std::uint32_t _state = kNotLive << kSlotShift;
};

// Whether the pointer is, exactly, of class T: the address of its type's
// information first, then the names, as a library other than the one that
// made T may hold its own copy of that information.
template <class T, class Pointer>
bool IsExactly(const Pointer* pointer) {
  if (!pointer) return false;
  const std::type_info& type = typeid(*pointer);
  return &type == &typeid(T) || type == typeid(T);
}

// The host object behind a pointer (a tie or the object itself), or null
// for null and for objects that the host did not make.
HostObject* HostObjectOf(QUVBaseUnknown* pointer);

// The host object of the final class T behind a pointer, or null: the same
// as dynamic_cast<T*>(HostObjectOf(pointer)), without the search through
// the class graph.
template <class T>
T* HostObjectAs(QUVBaseUnknown* pointer) {
  static_assert(std::is_final<T>::value, "an exact type test needs a final class");
  HostObject* object = HostObjectOf(pointer);
  return IsExactly<T>(object) ? static_cast<T*>(object) : nullptr;
}
// The label of the object behind a pointer: "null", the host object's label,
// or "object" for one the host did not make.
std::string LabelOf(QUVBaseUnknown* pointer);

}  // namespace sim

#endif
