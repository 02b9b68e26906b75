// The built-in scenario: every behaviour of the library, one step at a
// time, on the built-in sample.
#ifndef PLMCOPY_SESSION_DEMO_H
#define PLMCOPY_SESSION_DEMO_H

#include <ostream>
#include <string>

namespace sim {
class Host;
}

namespace plmsim {

// Plays the scenario on a host loaded with the built-in sample; after each
// step, its caption, the navigator and the operation's summary. Returns
// false, with error set, when a command fails.
bool PlayDemo(sim::Host& host, std::ostream& out, std::string& error);

}  // namespace plmsim

#endif
