// The substitute host's side of every host object: its audited reference
// count, its interface ties and its fault switches.
//
// The host keeps one owning reference on every object it makes, so a count
// starts at 1. A release that would take it below that is reported to the
// audit by the object's label and ignored: the object stays, a tombstone,
// and the test that caused it fails instead of crashing.
//
// An object that the host makes for one caller (Host::MakePerCaller) has no
// host reference: its count is its callers', and its last release frees it
// into the host's graveyard, where any later use of it is reported.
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
#include "sim/core/Journal.h"
#include "sim/core/NullCall.h"

namespace sim {

class Host;
class TieBase;

class HostObject {
 public:
  explicit HostObject(HostCore& core)
      : _core(&core), _serial(static_cast<std::uint32_t>(core.TakeSerial())) {}
  // Inline: an identificator is made and freed at every GetAdpIdentificator,
  // and most objects have neither ties in a chain nor switches to free.
  virtual ~HostObject() {
    if (_ties) DeleteTies();
  }
  HostObject(const HostObject&) = delete;
  HostObject& operator=(const HostObject&) = delete;

  // How journal lines and audit reports name the object, such as
  // "Occ(Bike/Wheel.1)" or "Rim".
  virtual std::string Label() const = 0;
  // The implementation object, which GetImpl(0) gives for every tie.
  virtual QUVBaseUnknown* Self() = 0;

  // AddRef and Release, audited; inline, as every interface call of the
  // library makes a pair of them. Each tests first for all that its audited
  // way serves (a freed object, a last reference, the journal), so that the
  // common call is a test and a count, with no frame kept for a call that
  // does not come.
  ULONG Acquire() {
    if (_freed || _core->GetJournal().On(Journal::References)) return AcquireAudited();
    return ++_count;
  }
  ULONG Drop() {
    if (_perCaller) return DropPerCaller();
    if (_count <= 1 || _core->GetJournal().On(Journal::References)) return DropAudited();
    return --_count;
  }
  ULONG Count() const { return _count; }
  // References held by others than the host.
  ULONG Extra() const { return _perCaller ? _count : _count - 1; }
  // Made for one caller, with no reference of the host's; starts at 0, the
  // first cast hands out the first reference.
  void MarkPerCaller() {
    _perCaller = true;
    _count = 0;
  }
  bool PerCaller() const { return _perCaller; }
  // Freed by its last release: a tombstone.
  bool Freed() const { return _freed; }
  // Reports a call on the object, or through any of its ties, after its last
  // release.
  void Touch() const {
    if (_freed) ReportUse();
  }

  // QueryInterface: the object itself for IID_QUVBaseUnknown, else its one
  // tie for that interface, made at the first query; one reference either way.
  // The host's own identifier HostObjectIid() gives this HostObject, with no
  // reference and no journal line: that is how the host finds its objects.
  // Asked of the object's own QueryInterface, so that a class's short way to
  // its tear-offs serves the host's casts too.
  HRESULT Query(const IID& iid, void** out) { return Self()->QueryInterface(iid, out); }
  // Query for a pointer whose own QueryInterface has answered the host's own
  // identifier already: out is not null, iid is not HostObjectIid().
  HRESULT Cast(const IID& iid, void** out);
  // An object can be made to lack an interface it normally offers.
  void Withhold(const IID& iid, bool withheld = true);
  // An object can be made to hand out a new tie at each query, as a host
  // whose interfaces are tear-offs does: pointers then differ while GetImpl(0)
  // gives the one object. The ties still share its count and live as long.
  void HandOutNewTies(bool on = true) {
    _newTies = on;
    _castsTheLongWay = on || _switches;
  }
  bool Offers(const IID& iid);
  bool Withholds(const IID& iid) const { return IsWithheld(iid); }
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
  // Asked at every call that can give back null: the object's switch, then
  // the host's.
  bool GivesNull(NullCall call) const {
    return (_switches && (_switches->nullCalls & Bit(call)) != 0) || _core->GivesNull(call);
  }

  Host& GetHost() const { return _core->GetHost(); }
  HostCore& GetCore() const { return *_core; }
  Journal& GetJournal() const { return _core->GetJournal(); }
  // The object's number in its host, from 0 in the order of making: lets the
  // host keep per-object state in a plain array.
  std::size_t Serial() const { return _serial; }

 protected:
  // A new tie for an interface that the object's class implements, else null.
  virtual TieBase* MakeTie(const IID& iid);
  // The tie that the object keeps inside itself for the interface
  // (InPlaceTie), else null: given out instead of one from MakeTie, but for
  // HandOutNewTies, which still makes a new tie at each query.
  virtual QUVBaseUnknown* TieInPlace(const IID& iid) const;
  // Whether a query would hand out the object or its kept tie and nothing
  // more: no switch of a test (withheld interfaces, cast faults), no new tie
  // per query and no journal of references. A hand-out of the object or of
  // a tie in place may then skip the query.
  bool PlainQueries() const {
    return !_castsTheLongWay && !_core->GetJournal().On(Journal::References);
  }
  // The cast of a class that keeps one interface in place: while queries
  // are plain, the object itself for IID_QUVBaseUnknown and that tie for
  // its interface, with one reference, without the search. False, with
  // nothing handed out, for any other cast: it takes the query.
  bool CastInPlace(const IID& iid, const IID& inPlaceIid, QUVBaseUnknown* inPlace, void** out) {
    if (!out || !PlainQueries()) return false;
    QUVBaseUnknown* given = iid == IID_QUVBaseUnknown ? Self()
                            : iid == inPlaceIid       ? inPlace
                                                      : nullptr;
    if (!given) return false;
    HandOutInPlace(given, out);
    return true;
  }
  // Hands out the object itself or a tie kept in it with one reference,
  // for a class's own short cast once PlainQueries() has said yes: the
  // journal of references is off, so a live object's reference is a count.
  void HandOutInPlace(QUVBaseUnknown* given, void** out) {
    *out = given;
    if (_freed) {
      ReportUse();
      AcquireAudited();
      return;
    }
    ++_count;
  }
  // The cast of a class to one of its tear-off interfaces (tearOffIid, one
  // of IsTearOffInterface's): while queries are plain under real lifetimes
  // and the object is live, a new tear-off of class TearOff with its one
  // reference, without the search. False, with nothing handed out, for any
  // other cast: it takes the query. In Tie.h, beside the ties.
  template <class TearOff, class Owner>
  bool CastToTearOff(Owner& owner, const IID& iid, const IID& tearOffIid, void** out);
  // For a class's own short cast once PlainQueries() has said yes: under
  // real lifetimes and for a live object, a new tear-off of class TearOff
  // for the interface at that place of the host's table, with its one
  // reference; false, with nothing handed out, otherwise. In Tie.h.
  template <class TearOff, class Owner>
  bool HandOutTearOff(Owner& owner, std::uint8_t place, void** out);

 private:
  friend class Graveyard;
  static constexpr std::uint32_t kNotLive = 0xffffffffu;

  // A chain, newest first: an object has a handful. In the host's arena for
  // a kept object, on the heap for one made for a caller; the ties
  // themselves are on the heap, each deleted with its object.
  struct TieEntry {
    static void* operator new(std::size_t size) { return BlockPool::Take(size); }
    static void operator delete(void* block, std::size_t size) { BlockPool::Give(block, size); }

    IID iid;
    QUVBaseUnknown* tie;
    TieEntry* next;
  };
  static_assert(alignof(TieEntry) <= BlockPool::kAlignment, "the block pool aligns to 16 bytes");
  // The chain of ties and the ties, for the destructor.
  void DeleteTies();
  void RecordCount(const char* method) const;
  // Acquire and Drop with the audit's reports and the journal's lines.
  ULONG AcquireAudited();
  ULONG DropAudited();
  void RecordGetImpl(int flag) const;
  void RecordQuery(const IID& iid, HRESULT status, bool pointer) const;
  ULONG OverRelease() const;
  // Drop of an object made for one caller: frees it at its last release.
  ULONG DropPerCaller();
  QUVBaseUnknown* FindTie(const IID& iid) const;
  bool IsWithheld(const IID& iid) const {
    return _switches && !_switches->withheld.empty() && IsListedWithheld(iid);
  }
  bool IsListedWithheld(const IID& iid) const;
  void AddTie(const IID& iid, QUVBaseUnknown* tie);
  // A new tear-off for the interface at that place of the host's table, with
  // one reference, or null.
  QUVBaseUnknown* MakeTearOff(const IID& iid, std::uint8_t interfaceIndex);
  // Query with a test's switches, new ties at each query or the journal on.
  HRESULT QueryTheLongWay(const IID& iid, std::uint8_t interfaceIndex, void** out);
  void ReportUse() const;
  // Applies a cast fault of the interface to the cast's outcome.
  HRESULT Disagree(const IID& iid, HRESULT status, void** out, bool tearOff);

  // Rare: tests' switches, kept apart so that every other object is the
  // smaller for them.
  struct Switches {
    std::vector<IID> withheld;
    std::vector<CastFaultEntry> castFaults;
    unsigned nullCalls = 0;
  };
  Switches& GetSwitches();

  // The fields are ordered so that the object takes five words beside its
  // two tables of virtual functions: a structure of a million objects feels
  // every word.
  HostCore* _core;  // the host's
  std::uint32_t _count = 1;
  std::uint32_t _serial;
  // Its place among the graveyard's live objects made for one caller.
  std::uint32_t _liveSlot = kNotLive;
  bool _newTies = false;
  bool _perCaller = false;
  bool _freed = false;
  // New ties at each query or a test's switches (_newTies || _switches),
  // kept as one flag: every cast asks it.
  bool _castsTheLongWay = false;
  TieEntry* _ties = nullptr;
  std::unique_ptr<Switches> _switches;  // null while the object has none
};

// The identifier, known to the host alone, under which a host object gives
// its HostObject.
const IID& HostObjectIid();
// Whether the identifier is that one: inline, as the host asks it of every
// pointer that it is given.
inline bool IsHostObjectIid(const IID& iid) {
  constexpr IID kHostObject = {
      0x51560fffu, 0x0fff, 0x51f0, {0x80, 0x00, 0x51, 0x55, 0x56, 0x0f, 0xff, 0xff}};
  return iid == kHostObject;
}

// The host object behind a pointer (a tie or the object itself), or null
// for null and for objects that the host did not make.
HostObject* HostObjectOf(QUVBaseUnknown* pointer);

// The host object of class T behind a pointer, or null: for a final class,
// the same as dynamic_cast<T*>(HostObjectOf(pointer)), without the search
// through the class graph that costs more than the host call itself.
template <class T>
T* HostObjectAs(QUVBaseUnknown* pointer) {
  static_assert(std::is_final<T>::value, "an exact type test needs a final class");
  HostObject* object = HostObjectOf(pointer);
  return object && typeid(*object) == typeid(T) ? static_cast<T*>(object) : nullptr;
}
// The label of the object behind a pointer: "null", the host object's label,
// or "object" for one the host did not make.
std::string LabelOf(QUVBaseUnknown* pointer);
// The interface's name, such as "QUVIPLMComponent".
const char* InterfaceName(const IID& iid);
// The interface's place in the host's table of interfaces, from 0 (that of
// IID_QUVBaseUnknown), or kNoInterface for one that the host does not know;
// and the name at a place.
constexpr std::uint8_t kNoInterface = 0xff;
// The table's identifiers, in order; inline, as every cast asks for a place.
constexpr std::size_t kKnownInterfaces = 13;
// The first word of IID_QUVBaseUnknown, from which the host numbers its
// identifiers: a constant, where the identifier itself is a load away.
constexpr std::uint32_t kFirstInterfaceNumber = 0x51560000u;
extern const IID* const kInterfaceIds[kKnownInterfaces];
std::uint8_t InterfaceIndexBySearch(const IID& iid);
inline std::uint8_t InterfaceIndex(const IID& iid) {
  // The host numbers its identifiers in their first word, in the table's
  // order: one compare finds the place, a search is left for the rest.
  const std::uint32_t guess = iid.Data1 - kFirstInterfaceNumber;
  if (guess < kKnownInterfaces && *kInterfaceIds[guess] == iid)
    return static_cast<std::uint8_t>(guess);
  return InterfaceIndexBySearch(iid);
}
// The place of one of the host's identifiers by its number alone, else
// kNoInterface without InterfaceIndex's search: for a class's own short
// cast, which leaves every other identifier to the general one. One look
// at the place serves where a compare per interface would be as many.
inline std::uint8_t InterfacePlaceByNumber(const IID& iid) {
  const std::uint32_t guess = iid.Data1 - kFirstInterfaceNumber;
  return guess < kKnownInterfaces && *kInterfaceIds[guess] == iid ? static_cast<std::uint8_t>(guess)
                                                                  : kNoInterface;
}
// The places of the interfaces that classes cast the short way.
constexpr std::uint8_t kBaseUnknownPlace = 0;
constexpr std::uint8_t kOccurrenceNavigatePlace = 4;
constexpr std::uint8_t kCacheCustomizationPlace = 11;
constexpr std::uint8_t kNavVisuUpdatePlace = 12;
const char* InterfaceNameAt(std::uint8_t index);
// The identifier of the named interface, or null.
const IID* InterfaceByName(const char* name);

}  // namespace sim

#endif
