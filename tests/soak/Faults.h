// The host faults of a scenario: objects without one of their interfaces,
// host calls that give back null, and the host's missing pieces (session,
// operation, layout, copy window, the selected editor's window, event
// manager). Each fault is on at most once; lifting it restores the host.
#ifndef TESTS_SOAK_FAULTS_H
#define TESTS_SOAK_FAULTS_H

#include <functional>
#include <string>
#include <vector>

#include "soak/Entropy.h"

namespace sim {
class Host;
class Occurrence;
class Window;
}  // namespace sim

namespace soak {

class Faults {
 public:
  // The occurrences are the scenario's built ones; the list may grow.
  Faults(sim::Host& host, Entropy& entropy, const std::vector<sim::Occurrence*>& occurrences);

  // Turns one random fault on; gives what it did, or nothing when the fault
  // drawn was on already.
  std::string Inject();
  // Turns one of the faults that are on back off; gives what it did.
  std::string Lift();
  void LiftAll();

  long Injected() const { return _injected; }
  // The one switch that the host cannot tell back.
  bool OperationCurrent() const { return _operationCurrent; }

 private:
  struct Active {
    std::string what;
    std::function<void()> lift;
  };
  // Applies the fault unless one of that description is on.
  std::string Apply(const std::string& what, const std::function<void()>& apply,
                    std::function<void()> lift);
  std::string Withhold();
  std::string GiveNull();
  std::string Switch();
  std::string Selection();

  sim::Host& _host;
  Entropy& _entropy;
  const std::vector<sim::Occurrence*>& _occurrences;
  sim::Window* _side;  // a second window, for the selected editor's faults
  std::vector<Active> _active;
  long _injected = 0;
  bool _operationCurrent = true;
};

}  // namespace soak

#endif
