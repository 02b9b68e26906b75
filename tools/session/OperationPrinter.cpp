// The operation as lines of text.
#include <string>

#include "HostState.h"
#include "Printers.h"
#include "sim/Host.h"
#include "sim/plm/Component.h"
#include "sim/plm/Operation.h"
#include "sim/plm/Plm.h"

namespace plmsim {

namespace {

std::string Count(std::size_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

void PrintSummary(sim::Host& host, std::ostream& out) {
  sim::Plm& plm = host.GetPlm();
  const sim::Operation& operation = plm.GetOperation();
  out << "operation: " << Count(operation.PairCount(), "pair", "pairs") << ", "
      << Count(static_cast<std::size_t>(operation.Updates()), "update", "updates") << ", "
      << Count(static_cast<std::size_t>(plm.CompassRefreshes()), "compass refresh",
               "compass refreshes")
      << '\n';
}

void PrintOperation(sim::Host& host, std::ostream& out) {
  sim::Plm& plm = host.GetPlm();
  const sim::Operation& operation = plm.GetOperation();
  PrintSummary(host, out);
  out << "pairs:\n";
  for (const sim::Operation::Pair& pair : operation.Pairs())
    out << "  " << pair.reference->Id() << " / " << (pair.instance ? pair.instance->Id() : "-")
        << '\n';
  out << "attributes:\n";
  for (const sim::Component* component : plm.Components()) {
    std::vector<std::pair<std::string, std::string>> values;
    for (const sim::Operation::Attribute& attribute : operation.Attributes(*component))
      values.emplace_back(attribute.name, std::to_string(attribute.parm->Value()));
    if (!values.empty()) out << "  " << component->Id() << "  " << Joined(values) << '\n';
  }
}

}  // namespace plmsim
