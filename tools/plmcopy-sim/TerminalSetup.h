// The line editor's settings for a terminal session: Tab completes
// commands, paths and component ids; the history is kept between sessions
// in $XDG_STATE_HOME/plmcopy-sim/history (else ~/.local/state/...); Ctrl-C
// clears the line being typed.
#ifndef PLMCOPY_SIM_TERMINALSETUP_H
#define PLMCOPY_SIM_TERMINALSETUP_H

#include <string>

namespace sim {
class Host;
}

namespace plmsim {

class TerminalSetup {
 public:
  // Completes from the host's state; reads the history.
  explicit TerminalSetup(sim::Host& host);
  // Writes the history back.
  ~TerminalSetup();
  TerminalSetup(const TerminalSetup&) = delete;
  TerminalSetup& operator=(const TerminalSetup&) = delete;

  // The history file, or empty when neither folder is known.
  static std::string HistoryPath();

 private:
  std::string _history;
};

}  // namespace plmsim

#endif
