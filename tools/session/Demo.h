// The built-in scenario: every behaviour of the library, one step at a
// time, on the built-in sample or on a structure that a file gives.
#ifndef PLMCOPY_SESSION_DEMO_H
#define PLMCOPY_SESSION_DEMO_H

#include <ostream>
#include <string>

namespace sim {
class Host;
struct ProductStructure;
}  // namespace sim

namespace plmsim {

// Plays the scenario on a host loaded with the built-in sample; after each
// step, its caption, the navigator and the operation's summary. Returns
// false, with error set, when a command fails.
bool PlayDemo(sim::Host& host, std::ostream& out, std::string& error);

// A walk through any structure that the host has loaded, in the same form:
// the first root's expand, a duplicationStatus handed to the children of the
// first sub-assembly, every other assembly expanded, a modification event on
// the last part and its removal. Of a large structure the walk takes the
// first occurrences and each step shows the first rows, and says so: the
// output stays short and the memory the host's own, however large or deep
// the structure.
bool PlayStructureDemo(sim::Host& host, const sim::ProductStructure& structure, std::ostream& out,
                       std::string& error);

}  // namespace plmsim

#endif
