// The operation as lines of text.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "HostState.h"
#include "Printers.h"
#include "sim/Host.h"
#include "sim/plm/Component.h"
#include "sim/plm/Operation.h"
#include "sim/plm/Plm.h"

namespace plmsim {

namespace {

// Exactly 1 takes the singular, so 0 gives "0 pairs".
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
  const std::vector<sim::Operation::Pair> pairs = operation.Pairs();
  // A first pass finds the widest reference id before any is printed, which lines up the
  // instances. Without pairs the width stays 0 and only the heading appears.
  std::size_t width = 0;
  for (const sim::Operation::Pair& pair : pairs)
    width = std::max(width, Columns(pair.reference->Id()));
  out << "pairs (reference, instance):\n";
  for (const sim::Operation::Pair& pair : pairs)
    out << "  " << Padded(pair.reference->Id(), width) << "  "
        << (pair.instance ? pair.instance->Id() : "-") << '\n';
  // Rows are collected before printing because the width of their first column is known only after
  // the last component.
  std::vector<std::pair<const sim::Component*, std::string>> rows;
  // The second table has its own column of ids, so the width of the pairs must not carry over.
  width = 0;
  for (const sim::Component* component : plm.Components()) {
    std::vector<std::pair<std::string, std::string>> values;
    for (const sim::Operation::Attribute& attribute : operation.Attributes(*component))
      values.emplace_back(attribute.name, std::to_string(attribute.value));
    // A component without attributes gets no row, and as it is skipped before the width is taken,
    // its id does not widen the column.
    if (values.empty()) continue;
    rows.emplace_back(component, Joined(values));
    width = std::max(width, Columns(component->Id()));
  }
  out << "attributes:\n";
  for (const auto& row : rows)
    out << "  " << Padded(row.first->Id(), width) << "  " << row.second << '\n';
}

}  // namespace plmsim
