// What the simulator shows of the host's state.
#ifndef PLMCOPY_SESSION_PRINTERS_H
#define PLMCOPY_SESSION_PRINTERS_H

#include <cstddef>
#include <ostream>
#include <string>

namespace sim {
class Host;
}

namespace plmsim {

class PairHistory;

// The columns that a UTF-8 text takes at a terminal, one a character (each
// byte that begins one), so that rows of non-ASCII ids line up.
inline std::size_t Columns(const std::string& text) {
  std::size_t columns = 0;
  for (const char byte : text) columns += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
  return columns;
}

// The text with blanks after it up to width columns.
inline std::string Padded(const std::string& text, std::size_t width) {
  const std::size_t columns = Columns(text);
  return text + std::string(width > columns ? width - columns : 0, ' ');
}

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
