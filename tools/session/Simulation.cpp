/*
 * Loads the structure into the host, then builds the manager on the first tree, or on null when
 * there is none, and subscribes it to expands and modifications.
 */
#include "Simulation.h"

#include "QUVPLMCopyRLKNavManager.h"
#include "sim/nav/Navigator.h"
#include "sim/nav/ProductStructure.h"
#include "sim/nav/StructureTree.h"
#include "sim/plm/Plm.h"

namespace plmsim {

Simulation::Simulation(const sim::ProductStructure& structure) {
  _host.Load(structure);
  const auto& trees = _host.GetNavigator().Trees();
  // The tree-of-structure interface is borrowed: the host keeps the tree.
  _manager = new QUVPLMCopyRLKNavManager(trees.empty() ? nullptr : trees.front()->TOS());
  _manager->AddCallbackToExpand();
  _manager->AddCallback(_host.GetPlm().ModifPublisher());
}

Simulation::~Simulation() { delete _manager; }

std::vector<std::string> Simulation::Finish() {
  // Goes before the check, so that references released by the manager's deletion are not reported
  // as held.
  delete _manager;
  // The destructor deletes this pointer too; null makes that a no-op.
  _manager = nullptr;
  _host.CheckReferences();
  std::vector<std::string> reports = _host.GetAudit().Reports();
  if (_host.GetPerf().Open() != 0)
    reports.push_back(std::to_string(_host.GetPerf().Open()) + " performance events left open");
  return reports;
}

}  // namespace plmsim
