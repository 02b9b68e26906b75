// The copy command as the host runs it: the substitute host loaded with a
// product structure, and the navigator manager made and subscribed for the
// copy navigator.
#ifndef PLMCOPY_SESSION_SIMULATION_H
#define PLMCOPY_SESSION_SIMULATION_H

#include <string>
#include <vector>

#include "sim/Host.h"

class QUVPLMCopyRLKNavManager;

namespace sim {
struct ProductStructure;
}

namespace plmsim {

class Simulation {
 public:
  // Loads the structure, which must have passed the structure file checks,
  // then creates the manager for the first tree and subscribes it.
  explicit Simulation(const sim::ProductStructure& structure);
  // Deletes the manager, if Finish has not, before the host.
  ~Simulation();
  Simulation(const Simulation&) = delete;
  Simulation& operator=(const Simulation&) = delete;

  sim::Host& GetHost() { return _host; }

  // Deletes the manager as the host does at the end of the command, then
  // gives the audit's reports: references released once too often or still
  // held, and performance events left open. Empty when all is well.
  std::vector<std::string> Finish();

 private:
  sim::Host _host;
  QUVPLMCopyRLKNavManager* _manager = nullptr;
};

}  // namespace plmsim

#endif
