// One soak scenario: a random product structure on a host of its own, random
// host faults, and a random sequence of user actions, notifications and
// manager operations, each followed by the checks of the invariants.
//
//   soak::SeededEntropy entropy(seed);
//   soak::Figures figures;
//   soak::Scenario scenario(entropy, soak::Limits(), figures);
//   if (!scenario.Run()) std::puts(scenario.Failure().c_str());
#ifndef TESTS_SOAK_SCENARIO_H
#define TESTS_SOAK_SCENARIO_H

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "soak/Entropy.h"
#include "soak/Structures.h"

class QUVBaseUnknown;
class QUVPLMCopyRLKNavManager;

namespace sim {
class Host;
class Occurrence;
class TraceCapture;
struct Modification;
}  // namespace sim

namespace soak {

class Faults;

struct Figures {
  long scenarios = 0;
  long steps = 0;
  long faults = 0;
  std::map<std::string, long> faultsByKind;
  // Steps played while a fault was on whose outcome is not modelled: their
  // audit and subscriptions were checked, not what the host shows.
  long looseSteps = 0;
  // Notifications that reached a subscribed manager with what it needs.
  long expands = 0;
  long removals = 0;
  long modifications = 0;
  long managerOperations = 0;
};

struct Limits {
  int steps = 120;  // per scenario, at most
  int managers = 4;
  StructureLimits structure;
};

class Scenario {
 public:
  Scenario(Entropy& entropy, const Limits& limits, Figures& figures);
  ~Scenario();
  Scenario(const Scenario&) = delete;
  Scenario& operator=(const Scenario&) = delete;

  // Plays the scenario; false at the first broken invariant.
  bool Run();
  const std::string& Failure() const { return _failure; }
  // One line per step played, for the report of a failure.
  const std::vector<std::string>& Log() const { return _log; }
  // The structure that the scenario drew, likewise.
  const sim::ProductStructure& Structure() const { return _structure; }

 private:
  // A manager with what the host expects of it.
  struct Managed {
    std::unique_ptr<QUVPLMCopyRLKNavManager> manager;
    QUVBaseUnknown* publisher = nullptr;  // held, with one reference
    bool modifSubscribed = false;
    bool navSubscribed = false;
  };

  void Play();
  void Step();
  void Expand(bool all);
  void Collapse();
  void OddTreeNotification();
  void PublishTree(QUVBaseUnknown* object, int status);
  void Remove();
  void Modify();
  void ModifyMany();
  void NullModification();
  void SilentChange();
  void SeedOperation();
  void ManagerOperation();
  void NewManager();
  void DeleteManager(std::size_t index);
  QUVBaseUnknown* RandomPublisher();
  QUVBaseUnknown* RandomObject();
  sim::Occurrence* RandomOccurrence();
  void RefreshOccurrences();

  bool Subscribed(const char* event, QUVBaseUnknown* publisher) const;
  void CheckAfterStep();
  void CheckManagers();
  void CheckReferences();
  void CheckViewState();
  void SnapshotViewState();
  void Fail(const std::string& what);
  void Log(std::string line);

  Entropy& _entropy;
  Limits _limits;
  Figures& _figures;
  sim::ProductStructure _structure;
  std::unique_ptr<sim::TraceCapture> _trace;
  std::unique_ptr<sim::Host> _host;
  std::unique_ptr<Faults> _faults;
  std::vector<Managed> _managers;
  std::vector<sim::Occurrence*> _occurrences;  // built, roots first
  std::vector<bool> _viewState;                // per occurrence, before a notification
  bool _checkViewState = false;
  std::string _failure;
  std::vector<std::string> _log;
};

}  // namespace soak

#endif
