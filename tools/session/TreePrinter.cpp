// The navigator as rows of a tree view.
#include <algorithm>
#include <string>
#include <vector>

#include "Explain.h"
#include "HostState.h"
#include "Printers.h"
#include "sim/Host.h"
#include "sim/nav/NavObject.h"
#include "sim/nav/Navigator.h"
#include "sim/nav/Occurrence.h"
#include "sim/plm/Component.h"

namespace plmsim {

namespace {

struct Row {
  std::string label;   // indent, mark and name
  std::string reason;  // empty when the operation holds the pair
  std::string values;
};

// Every mark is four characters wide, so names at one depth line up. The reference's instances
// decide between "[+]" and blank, so children not yet built still count.
std::string Mark(sim::Host& host, sim::Occurrence& occurrence) {
  if (Expanded(host, occurrence)) return "[-] ";
  return occurrence.Reference().Instances().empty() ? "    " : "[+] ";
}

}  // namespace

void PrintTree(sim::Host& host, std::ostream& out, const PairHistory* history) {
  // Rows are gathered before any is printed, as the status column depends on the widest label.
  std::vector<Row> rows;
  // Depth first without recursion: a deep structure costs no stack.
  struct Pending {
    sim::Occurrence* occurrence;
    std::size_t depth;
  };
  std::vector<Pending> pending;
  const auto& roots = host.GetNavigator().Roots();
  // Pushed in reverse because the stack pops the last first: roots A, B go in as B, A, so A and
  // its whole subtree come out before B.
  for (auto root = roots.rbegin(); root != roots.rend(); ++root) pending.push_back({*root, 0});
  while (!pending.empty()) {
    // A copy, since pop_back ends the element's life and later pushes may move the storage.
    const Pending next = pending.back();
    pending.pop_back();
    sim::Occurrence& occurrence = *next.occurrence;
    const sim::NavObject* object = occurrence.Reference().GetNavObject();
    rows.push_back(
        {std::string(2 * next.depth, ' ') + Mark(host, occurrence) + OccurrenceName(occurrence),
         OutReason(host, occurrence, history), object ? Joined(object->Values()) : ""});
    if (!Expanded(host, occurrence)) continue;
    const auto& children = occurrence.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
      pending.push_back({*child, next.depth + 1});
  }
  std::size_t width = 0;
  for (const Row& row : rows) width = std::max(width, Columns(row.label));
  for (const Row& row : rows) {
    // Two blanks at least part label and status: with a widest label of 20 columns, one of 6 gets
    // 16 blanks.
    std::string line = Padded(row.label, width + 2) + (row.reason.empty() ? "op" : "--");
    if (!row.values.empty()) line += "  " + row.values;
    if (!row.reason.empty()) line += "  (out: " + row.reason + ")";
    out << line << '\n';
  }
}

}  // namespace plmsim
