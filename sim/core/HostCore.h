// The core of the substitute host, which every host object and the
// contract's core functions reach: the audit, the journal, the arena of the
// kept objects, the rare extras of objects (kept ties, a test's switches),
// the graveyard of those made for one caller, the dispatch of
// notifications, the performance events, the lifetimes and the null calls
// switched on host-wide. The host (sim/Host.h) is one, and its objects point
// at this part of it, so that nothing in core/ depends on the host's PLM,
// navigator or frame.
#ifndef SIM_CORE_HOSTCORE_H
#define SIM_CORE_HOSTCORE_H

#include <cstddef>

#include "sim/core/Arena.h"
#include "sim/core/Audit.h"
#include "sim/core/Dispatch.h"
#include "sim/core/Journal.h"
#include "sim/core/NullCall.h"
#include "sim/core/ObjectExtras.h"
#include "sim/core/PerfEvents.h"
#include "sim/core/Visibility.h"

namespace sim {

class Graveyard;
class Host;

// Real lifetimes (the default), or the host keeping every object
// (sim/core/Lifetimes.h).
enum class Lifetimes { Kept, Real };

class HostCore {
 public:
  // The host that this core is part of, and its graveyard.
  HostCore(Host& host, Graveyard& graveyard) : _host(host), _graveyard(&graveyard) {}
  HostCore(const HostCore&) = delete;
  HostCore& operator=(const HostCore&) = delete;

  // The core of the current host, or null: the host's static entry points
  // reach it (Host::Current).
  static HostCore* Current() { return s_current; }
  static void MakeCurrent(HostCore* core) { s_current = core; }

  Host& GetHost() const { return _host; }
  Dispatch& GetDispatch() { return _dispatch; }
  PerfEvents& GetPerf() { return _perf; }
  Audit& GetAudit() { return _audit; }
  Journal& GetJournal() { return _journal; }
  const Journal& GetJournal() const { return _journal; }
  // The memory of the host's kept objects and of their chains of ties.
  Arena& GetArena() { return _arena; }
  Graveyard& GetGraveyard() const { return *_graveyard; }
  // The kept ties and switches of the objects that have them.
  ObjectExtrasTable& GetExtras() { return _extras; }
  const ObjectExtrasTable& GetExtras() const { return _extras; }

  void SetLifetimes(Lifetimes lifetimes) { _lifetimes = lifetimes; }
  bool RealLifetimes() const { return _lifetimes == Lifetimes::Real; }

  // A host call gives back null on every object.
  void GiveNull(NullCall call, bool on = true) {
    _nullCalls = on ? _nullCalls | Bit(call) : _nullCalls & ~Bit(call);
  }
  bool GivesNull(NullCall call) const { return (_nullCalls & Bit(call)) != 0; }

 private:
  // The host library's own, reached directly (hidden).
  SIM_HIDDEN static HostCore* s_current;

  Host& _host;
  Journal _journal;
  Audit _audit;
  Arena _arena;
  ObjectExtrasTable _extras;
  Dispatch _dispatch{_journal};
  PerfEvents _perf{_audit};
  Graveyard* _graveyard;
  unsigned _nullCalls = 0;
  Lifetimes _lifetimes = Lifetimes::Real;
};

}  // namespace sim

#endif
