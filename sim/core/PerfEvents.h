// The host's record of performance events.
#ifndef SIM_CORE_PERFEVENTS_H
#define SIM_CORE_PERFEVENTS_H

#include <string>
#include <vector>

namespace sim {

class Audit;

struct PerfEvent {
  int id;
  int kind;
  std::string domain;
  std::string name;
  bool ended = false;
};

class PerfEvents {
 public:
  explicit PerfEvents(Audit& audit) : _audit(audit) {}

  int Begin(int kind, const char* domain, const char* name);
  // Ending an unknown or ended event is reported to the audit.
  void End(int id);

  const std::vector<PerfEvent>& Events() const { return _events; }
  // Events begun and not ended.
  int Open() const;

 private:
  Audit& _audit;
  std::vector<PerfEvent> _events;
};

}  // namespace sim

#endif
