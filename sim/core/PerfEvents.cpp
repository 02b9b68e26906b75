/*
 * Records performance events in the order they begin and removes none, so that an id is an event's
 * place plus one and ending it needs no search.
 */
#include "sim/core/PerfEvents.h"

#include "sim/core/Audit.h"

namespace sim {

int PerfEvents::Begin(int kind, const char* domain, const char* name) {
  const int id = static_cast<int>(_events.size()) + 1;
  _events.push_back({id, kind, domain ? domain : "", name ? name : "", false});
  return id;
}

void PerfEvents::End(int id) {
  // The range is tested before the index: with two events begun, 0 and 3 are reported.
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
