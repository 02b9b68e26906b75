/*
 * Numbers performance events as they begin and marks them when they end, in the record of the
 * current host. The two free functions carry the id between Begin and End through the caller's
 * variable, and journal the call when the Perf category is on. Ended events stay in the list, so
 * an id remains a valid index.
 */
#include "sim/core/PerfEvents.h"

#include "QUVSysPCS.h"
#include "sim/core/Audit.h"
#include "sim/core/HostCore.h"

namespace sim {

int PerfEvents::Begin(int kind, const char* domain, const char* name) {
  const int id = static_cast<int>(_events.size()) + 1;
  _events.push_back({id, kind, domain ? domain : "", name ? name : "", false});
  return id;
}

void PerfEvents::End(int id) {
  // Ids run from 1, so after two begins 0 and 3 are refused; the range comes first because the
  // index below relies on it.
  if (id < 1 || id > static_cast<int>(_events.size()) ||
      _events[static_cast<std::size_t>(id - 1)].ended) {
    _audit.Misuse("performance event " + std::to_string(id) + " ended but not open");
    return;
  }
  _events[static_cast<std::size_t>(id - 1)].ended = true;
}

int PerfEvents::Open() const {
  int open = 0;
  for (const PerfEvent& event : _events)
    if (!event.ended) ++open;
  return open;
}

}  // namespace sim

void QUVSysPCSBeginEvent(int kind, const char* domain, const char* name, int* id) {
  sim::HostCore* core = sim::HostCore::Current();
  // With no current host the caller gets 0, an id that no begun event has.
  const int begun = core ? core->GetPerf().Begin(kind, domain, name) : 0;
  if (id) *id = begun;
  if (core && core->GetJournal().On(sim::Journal::Perf))
    core->GetJournal().Record(
        "QUVSysPCS", "BeginEvent",
        {std::to_string(kind), domain ? domain : "null", name ? name : "null"},
        std::to_string(begun));
}

void QUVSysPCSEndEvent(int* id) {
  sim::HostCore* core = sim::HostCore::Current();
  if (core && id) core->GetPerf().End(*id);
  if (core && core->GetJournal().On(sim::Journal::Perf))
    core->GetJournal().Record("QUVSysPCS", "EndEvent", {id ? std::to_string(*id) : "null"});
}
