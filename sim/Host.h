// The substitute host: one in-memory host of the PLM copy command, which the
// library reaches through the host's static entry points while this object
// is the current host.
//
//   sim::Host host;                         // now the current host
//   host.Load(sim::Structure()
//                 .Reference("Bike", {{"Wheel.1", "Wheel"}})
//                 .Reference("Wheel")
//                 .Root("Bike", "Main"));
//   host.Expand("Bike");                    // publishes a tree notification
//   host.GetPlm().GetOperation().Pairs();   // what the library did
//
// The host owns every object it makes and keeps one reference on each, but
// for those it makes for one caller under real lifetimes (sim/core/Lifetimes.h);
// the
// audit names every object released once too often and, at CheckReferences
// and at destruction, every object still referenced by someone else.
#ifndef SIM_HOST_H
#define SIM_HOST_H

#include <deque>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "sim/core/Arena.h"
#include "sim/core/Audit.h"
#include "sim/core/Dispatch.h"
#include "sim/core/HostObject.h"
#include "sim/core/Journal.h"
#include "sim/core/Lifetimes.h"
#include "sim/core/Names.h"
#include "sim/core/NullCall.h"
#include "sim/core/PerfEvents.h"

namespace sim {

class Plm;
class Navigator;
class Frame;
struct ProductStructure;
class Occurrence;

class Host {
 public:
  // Becomes the current host; making a second one while one is current ends
  // the process with an error.
  Host();
  // Reports what is still referenced, then destroys every object.
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  // The current host, or null.
  static Host* Current();

  Audit& GetAudit() { return _audit; }
  Journal& GetJournal() { return _journal; }
  Dispatch& GetDispatch() { return _dispatch; }
  PerfEvents& GetPerf() { return _perf; }
  Names& GetNames() { return _names; }
  Plm& GetPlm() { return *_plm; }
  Navigator& GetNavigator() { return *_navigator; }
  Frame& GetFrame() { return *_frame; }

  // Makes a host object, owned by the host until it is destroyed; it lives
  // in the host's arena, as nothing kept is freed before the host goes.
  template <class T, class... Args>
  T& Make(Args&&... args) {
    void* memory = _arena.Allocate(sizeof(T), alignof(T));
    T* object = ::new (memory) T(*this, std::forward<Args>(args)...);
    _objects.push_back(object);
    return *object;
  }
  // The memory of the host's kept objects and of their chains of ties.
  Arena& GetArena() { return _arena; }

  // Makes a host object for one caller (HostObject::MarkPerCaller): it is
  // freed at its last release under real lifetimes.
  template <class T, class... Args>
  T& MakePerCaller(Args&&... args) {
    auto object = std::make_unique<T>(*this, std::forward<Args>(args)...);
    T& made = *object;
    made.MarkPerCaller();
    _graveyard.AdoptObject(made);
    static_cast<void>(object.release());  // the graveyard's now
    return made;
  }
  // Real lifetimes (the default) or the host keeping every object.
  void SetLifetimes(Lifetimes lifetimes) { _lifetimes = lifetimes; }
  bool RealLifetimes() const { return _lifetimes == Lifetimes::Real; }
  Graveyard& GetGraveyard() { return _graveyard; }

  // The next object's serial number (HostObject::Serial).
  std::size_t TakeSerial() { return _serials++; }

  // Makes a host call give back null on every object.
  void GiveNull(NullCall call, bool on = true);
  bool GivesNull(NullCall call) const { return (_nullCalls & Bit(call)) != 0; }

  // Labels of the objects that others than the host still reference.
  std::vector<std::string> StillReferenced() const;
  // Adds a report to the audit for each object still referenced.
  void CheckReferences();

  // Loads a product structure: its references and instances, and for each
  // root its occurrence in its tree of structure.
  void Load(const ProductStructure& structure);

  // What the real host does on a user's action.
  // Marks the occurrence expanded in the copy tree view, builds its children
  // the first time, and publishes a tree notification with status 1.
  void Expand(const std::string& path);
  // Marks it collapsed and publishes a tree notification with status 0.
  void Collapse(const std::string& path);
  // Publishes one remove-branch notification, mode 1, with the occurrences.
  void Remove(const std::vector<std::string>& paths);
  // Sets the attribute in the operation and publishes a modification event
  // that reports the component with that name and the value as text.
  void SetAttribute(const std::string& componentId, const std::string& name, short value);

  // The built occurrence at the path, or null.
  Occurrence* Find(const std::string& path);
  // The built occurrence at the path; a missing one is a fatal error.
  Occurrence& At(const std::string& path);

 private:
  Audit _audit;
  Journal _journal;
  Dispatch _dispatch{_journal};
  PerfEvents _perf{_audit};
  Names _names;
  unsigned _nullCalls = 0;
  std::size_t _serials = 0;
  // Every object lives here; ~Host destroys them, then the arena goes.
  Arena _arena;
  // In the order of making; each lives in the arena, destroyed by ~Host.
  // A deque: a million objects are never moved to make room.
  std::deque<HostObject*> _objects;
  Lifetimes _lifetimes = Lifetimes::Real;
  // After the objects: what it holds refers to them, not they to it. On the
  // heap, not in the arena: what it holds is freed one by one.
  Graveyard _graveyard;
  std::unique_ptr<Plm> _plm;
  std::unique_ptr<Navigator> _navigator;
  std::unique_ptr<Frame> _frame;
};

inline HostObject::HostObject(Host& host)
    : _host(&host),
      _journal(&host.GetJournal()),
      _serial(static_cast<std::uint32_t>(host.TakeSerial())) {}

template <class TearOff, class Owner>
bool HostObject::CastToTearOff(Owner& owner, const IID& iid, const IID& tearOffIid, void** out) {
  if (!out || iid != tearOffIid || !PlainQueries() || _freed || !_host->RealLifetimes())
    return false;
  TieBase* tie = new TearOff(owner);
  // The host numbers its identifiers in the order of its table.
  tie->BecomeTearOff(static_cast<std::uint8_t>(tearOffIid.Data1 - kFirstInterfaceNumber));
  _host->GetGraveyard().AdoptTearOff(tie);
  *out = tie->Pointer();
  return true;
}

inline bool HostObject::GivesNull(NullCall call) const {
  return (_switches && (_switches->nullCalls & Bit(call)) != 0) || _host->GivesNull(call);
}

}  // namespace sim

#endif
