// What the simulator shows of the host's state.
#ifndef PLMCOPY_SESSION_PRINTERS_H
#define PLMCOPY_SESSION_PRINTERS_H

#include <ostream>

namespace sim {
class Host;
}

namespace plmsim {

class PairHistory;

// The copy navigator as its tree view shows it: each root, and the children
// of every expanded occurrence, with the expanded mark, the reference's
// alias where it differs from its id, whether the operation holds the
// occurrence's pair and why not, and the texts written into the navigator
// object of the occurrence's reference. history (may be null) tells pairs
// removed from refused ones.
void PrintTree(sim::Host& host, std::ostream& out, const PairHistory* history = nullptr);

// The operation's pairs in order and the attributes of each component.
void PrintOperation(sim::Host& host, std::ostream& out);

// One line: pairs, updates and compass refreshes.
void PrintSummary(sim::Host& host, std::ostream& out);

// The whole state as one JSON object.
void PrintDump(sim::Host& host, std::ostream& out);

}  // namespace plmsim

#endif
