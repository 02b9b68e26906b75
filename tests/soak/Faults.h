// The host faults of a scenario: objects without one of their interfaces,
// host calls that give back null, and the host's missing pieces (session,
// operation, layout, copy window, the selected editor's window, event
// manager). Each fault is on at most once; lifting it restores the host.
#ifndef TESTS_SOAK_FAULTS_H
#define TESTS_SOAK_FAULTS_H

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "QUVDataType.h"
#include "soak/Entropy.h"

namespace sim {
class Editor;
class Host;
class HostObject;
class Occurrence;
class PlainView;
class PlainWindow;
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
  // Whether a fault is on whose outcome the scenario's model of the library
  // does not predict (a cast whose status and pointer disagree, a failing
  // roots call): the audit and the subscriptions are still checked, what
  // the operation and the navigator show is not.
  bool Loose() const;
  // Faults injected, by kind ("withhold", "null", "switch", "cast", ...).
  const std::vector<std::pair<std::string, long>>& ByKind() const { return _byKind; }
  // The one switch that the host cannot tell back.
  bool OperationCurrent() const { return _operationCurrent; }

 private:
  struct Active {
    std::string what;
    std::function<void()> lift;
    bool loose;
  };
  // The families of faults, each drawn by its weight.
  struct Family;
  static const Family kFamilies[];
  // The host-wide switches, each drawn by its weight: one row a switch.
  struct SwitchRow;
  static const SwitchRow kSwitches[];

  // Applies the fault unless one of that description is on.
  std::string Apply(const std::string& what, const std::function<void()>& apply,
                    std::function<void()> lift, bool loose = false);
  void Count(const char* kind);
  // A random object of the host with one interface it may offer.
  void PickObjectInterface(sim::HostObject*& object, const IID*& iid);
  std::string Withhold();
  std::string Disagree();
  std::string Children();
  std::string Wider();
  std::string GiveNull();
  // Draws one row of kSwitches and applies it; counts it by its row's kind.
  std::string Switch();
  // The switches that draw what they need.
  std::string OddCopyRoot();
  std::string OtherView();
  std::string PublishingInside();
  // The selected editor: one fault of this sort at a time, since lifting
  // any of them selects nothing.
  std::string SelectEditor(const std::string& what, sim::Editor* editor, bool outOfLayout);

  sim::Host& _host;
  Entropy& _entropy;
  const std::vector<sim::Occurrence*>& _occurrences;
  sim::Window* _side;          // a second window, for the selected editor's faults
  sim::PlainWindow* _plain;    // a window with no views, likewise
  sim::PlainView* _plainView;  // a view that is no tree view
  std::vector<Active> _active;
  long _injected = 0;
  bool _allowLoose = true;
  std::vector<std::pair<std::string, long>> _byKind;
  bool _operationCurrent = true;
};

}  // namespace soak

#endif
