// The simulator's commands: each line turned into what the real host does.
//
//   expand PATH               collapse PATH
//   remove PATH [PATH ...]    set COMPONENT ATTR VALUE
//   tree   op   dump   help   quit
//
// A path is the root reference's id followed by instance ids, joined by
// '/'. A word that starts with '#' starts a comment.
#ifndef PLMCOPY_SESSION_INTERPRETER_H
#define PLMCOPY_SESSION_INTERPRETER_H

#include <ostream>
#include <string>

#include "Actions.h"

namespace sim {
class Host;
}

namespace plmsim {

class Interpreter {
 public:
  enum class Outcome { Done, Quit, Error };

  // Prints to out. With summaries on, each command that acts on the host is
  // followed by a summary of the operation.
  Interpreter(sim::Host& host, std::ostream& out, bool summaries = false)
      : _host(host), _out(out), _summaries(summaries) {}
  // The acting commands go to actions (borrowed) instead of the host.
  Interpreter(sim::Host& host, std::ostream& out, Actions& actions, bool summaries = false)
      : _host(host), _out(out), _summaries(summaries), _actions(&actions) {}

  // Runs one line; on Error, error says what is wrong with it.
  Outcome Run(const std::string& line, std::string& error);

  static const char* Help();

 private:
  sim::Host& _host;
  std::ostream& _out;
  bool _summaries;
  HostActions _hostActions{_host};
  Actions* _actions = &_hostActions;
};

}  // namespace plmsim

#endif
