/*
 * Builds synthetic product structures and runs them in a host with the copy manager subscribed. A
 * structure is a flat list of references whose instances name their child by id, plus the roots
 * that start each tree. Session loads one, optionally builds its occurrences, and subscribes the
 * manager last; its other methods then fill the operation, publish events or walk the occurrences
 * to measure. Setup that cannot go on ends the process through Fatal.
 */
#include "Scenarios.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "QUVIPLMComponent.h"
#include "QUVPLMOperationModifEvent.h"
#include "sim/core/TraceRegistry.h"
#include "sim/nav/Navigator.h"
#include "sim/nav/Occurrence.h"
#include "sim/nav/StructureTree.h"
#include "sim/plm/Component.h"
#include "sim/plm/Operation.h"

namespace bench {

namespace {

std::string Id(const std::string& prefix, int index) { return prefix + std::to_string(index); }

[[noreturn]] void Fatal(const char* what) {
  std::fprintf(stderr, "bench: %s\n", what);
  std::exit(1);
}

}  // namespace

std::string AppendFanOut(sim::ProductStructure& structure, const std::string& prefix, int count) {
  for (int i = 0; i < count; ++i) {
    sim::ReferenceDescription reference;
    reference.id = Id(prefix, i);
    reference.alias = reference.id;
    // With a count of 10, reference 0 takes children 1 to 8, reference 1 takes only 9, and
    // references 2 to 9 stay leaves.
    for (int child = kFanOut * i + 1; child <= kFanOut * i + kFanOut && child < count; ++child)
      reference.instances.push_back({Id(prefix, child) + ".1", Id(prefix, child), true});
    structure.references.push_back(std::move(reference));
  }
  return Id(prefix, 0);
}

// Ids come from the same helper as in AppendFanOut, so with the same prefix and count they match
// its references exactly.
std::vector<std::string> FanOutIds(const std::string& prefix, int count) {
  std::vector<std::string> ids;
  ids.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) ids.push_back(Id(prefix, i));
  return ids;
}

sim::ProductStructure ExpandStructure(int occurrences, int places) {
  sim::ProductStructure structure;
  if (places == 1) {
    structure.roots.push_back({AppendFanOut(structure, "R", occurrences), "Main"});
    return structure;
  }
  if (places != kFanOut) Fatal("a reference is shown at 1 or at 8 places");
  // The occurrences below the root divided by 8, rounded up: for 1000 this is (999 + 7) / 8 = 125,
  // which gives 1 + 8 * 125 = 1001 occurrences.
  const int below = (occurrences - 1 + kFanOut - 1) / kFanOut;
  sim::ReferenceDescription top;
  top.id = "Top";
  top.alias = top.id;
  // The eight instances differ in name but share S0, so the subtree is described once and shown
  // eight times.
  for (int k = 1; k <= kFanOut; ++k)
    top.instances.push_back({"S0." + std::to_string(k), "S0", true});
  structure.references.push_back(std::move(top));
  AppendFanOut(structure, "S", below);
  structure.roots.push_back({"Top", "Main"});
  return structure;
}

sim::ProductStructure WideStructure(int children) {
  sim::ProductStructure structure;
  sim::ReferenceDescription root;
  root.id = "Root";
  root.alias = root.id;
  root.instances.reserve(static_cast<std::size_t>(children));
  for (int i = 0; i < children; ++i) {
    const std::string child = "C" + std::to_string(i);
    root.instances.push_back({child + ".1", child, true});
  }
  structure.references.push_back(std::move(root));
  for (int i = 0; i < children; ++i) {
    sim::ReferenceDescription child;
    child.id = "C" + std::to_string(i);
    child.alias = child.id;
    structure.references.push_back(std::move(child));
  }
  structure.roots.push_back({"Root", "Main"});
  return structure;
}

sim::ProductStructure InstancesStructure(int instances) {
  sim::ProductStructure structure;
  sim::ReferenceDescription assembly;
  assembly.id = "Assembly";
  assembly.alias = assembly.id;
  assembly.instances.reserve(static_cast<std::size_t>(instances));
  for (int i = 1; i <= instances; ++i)
    assembly.instances.push_back({"Part." + std::to_string(i), "Part", true});
  structure.references.push_back(std::move(assembly));
  sim::ReferenceDescription part;
  part.id = "Part";
  part.alias = part.id;
  structure.references.push_back(std::move(part));
  structure.roots.push_back({"Assembly", "Main"});
  return structure;
}

sim::ProductStructure ChainStructure(int chain, int branch) {
  sim::ProductStructure structure;
  // The bound is inclusive because C0 is the root: a chain of 2 gives C0, C1 and C2, and C2 holds
  // B0, the top of the branch.
  for (int i = 0; i <= chain; ++i) {
    sim::ReferenceDescription link;
    link.id = Id("C", i);
    link.alias = link.id;
    const std::string next = i < chain ? Id("C", i + 1) : "B0";
    link.instances.push_back({next + ".1", next, true});
    structure.references.push_back(std::move(link));
  }
  AppendFanOut(structure, "B", branch);
  structure.roots.push_back({"C0", "Main"});
  return structure;
}

sim::ProductStructure TreesStructure(int trees, int objects) {
  sim::ProductStructure structure;
  // Stops one short of the tree count, so 4 trees give leaves L1 to L3 and leave Tree4 for the
  // objects; 1 tree gives no leaf at all.
  for (int t = 1; t < trees; ++t) {
    sim::ReferenceDescription leaf;
    leaf.id = Id("L", t);
    leaf.alias = leaf.id;
    structure.references.push_back(std::move(leaf));
    structure.roots.push_back({Id("L", t), Id("Tree", t)});
  }
  structure.roots.push_back({AppendFanOut(structure, "K", objects), Id("Tree", trees)});
  return structure;
}

void QuietTrace() {
  // Being static, the sink is opened on the first call only and stays open for the trace written
  // later.
  static std::FILE* sink = [] {
    std::FILE* file = std::fopen("/dev/null", "w");
    if (!file) Fatal("cannot open /dev/null");
    // The buffer has to be set before anything is written to the stream.
    std::setvbuf(file, nullptr, _IOFBF, 1 << 16);
    return file;
  }();
  sim::TraceRegistry::Get().Redirect("STDERR", sink);
}

Session::Session(const sim::ProductStructure& structure, bool built) {
  // Disabled ahead of the load, so that loading and building run without the journal too.
  _host.GetJournal().Disable();
  _host.Load(structure);
  sim::Navigator& navigator = _host.GetNavigator();
  // Built before the manager exists, so none of this work reaches its callbacks. Without it, the
  // caller builds or expands the occurrences itself.
  if (built)
    for (sim::Occurrence* root : navigator.Roots()) navigator.BuildAll(*root);
  // A structure without trees gives the manager a null here.
  QUVIRLKNavTOS* tos = navigator.Trees().empty() ? nullptr : navigator.Trees()[0]->TOS();
  _manager = std::make_unique<QUVPLMCopyRLKNavManager>(tos);
  _manager->AddCallbackToExpand();
  _manager->AddCallback(_host.GetPlm().ModifPublisher());
}

// The manager must go while the host it subscribed to is still alive. Declaring it after the host
// gives the same order.
Session::~Session() { _manager.reset(); }

sim::Occurrence& Session::Root(std::size_t index) {
  const auto& roots = _host.GetNavigator().Roots();
  if (index >= roots.size()) Fatal("no such root");
  return *roots[index];
}

std::size_t Session::Occurrences() { return _host.GetNavigator().OccurrenceCount(); }

// Walks with its own stack instead of recursion, so a deep chain costs no call depth. The visiting
// order does not matter to the sum.
long long Session::Redraws() {
  long long redraws = 0;
  std::vector<sim::Occurrence*> pending(_host.GetNavigator().Roots());
  while (!pending.empty()) {
    sim::Occurrence* occurrence = pending.back();
    pending.pop_back();
    redraws += occurrence->Redraws();
    for (sim::Occurrence* child : occurrence->Children()) pending.push_back(child);
  }
  return redraws;
}

void Session::FillOperation() {
  sim::Operation& operation = _host.GetPlm().GetOperation();
  // Each component interface comes with one reference, given back at once.
  auto component = [](sim::Component* of) -> QUVIPLMComponent* {
    // Stays null for an occurrence without an instance, so its pair is added with a null instance.
    void* out = nullptr;
    if (of) of->Query(IID_QUVIPLMComponent, &out);
    return static_cast<QUVIPLMComponent*>(out);
  };
  std::vector<sim::Occurrence*> pending(_host.GetNavigator().Roots());
  while (!pending.empty()) {
    sim::Occurrence* occurrence = pending.back();
    pending.pop_back();
    QUVIPLMComponent* reference = component(&occurrence->Reference());
    QUVIPLMComponent* instance = component(occurrence->Instance());
    operation.AddComponent(reference, instance);
    // Released only after AddComponent has returned, as these references keep the interfaces valid
    // during the call.
    if (instance) instance->Release();
    if (reference) reference->Release();
    for (sim::Occurrence* child : occurrence->Children()) pending.push_back(child);
  }
}

sim::ModifEvent& Session::MakeModifEvent(const std::vector<std::string>& componentIds) {
  std::vector<sim::Modification> modifications;
  modifications.reserve(componentIds.size());
  sim::Plm& plm = _host.GetPlm();
  for (const std::string& id : componentIds) {
    sim::Component* component = plm.Find(id);
    if (!component) Fatal("modified object of no component");
    // The value is set in the operation here, before any publishing, and the event points at that
    // same parameter instead of a copy.
    sim::KnowledgeParm& parm = plm.GetOperation().Set(*component, "duplicationStatus", 1);
    // Names, values and parameters are parallel lists with one entry each. An id listed twice
    // gives two modifications.
    modifications.push_back({component, {"duplicationStatus"}, {"1"}, {&parm}});
  }
  sim::ModifEvent& event = _host.Make<sim::ModifEvent>();
  event.Reset(std::move(modifications));
  return event;
}

// Uses the publisher that the constructor passed to AddCallback, which is how the event reaches
// the manager.
void Session::Publish(sim::ModifEvent& event) {
  _host.GetDispatch().Publish(_host.GetPlm().ModifPublisher(),
                              QUVPLMOperationModifEvent::ClassName(), &event);
}

double PeakResident() {
  std::ifstream status("/proc/self/status");
  std::string line;
  // The label is 6 characters long; stod skips the blanks after it and stops at the unit. The
  // kernel reports kB, so 2048 becomes 2097152 bytes.
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return 1024.0 * std::stod(line.substr(6));
  // Zero means that the status could not be read or had no such line.
  return 0;
}

}  // namespace bench
