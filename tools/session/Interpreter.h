// The simulator's commands: each line turned into what the real host does.
//
//   expand PATH               collapse PATH
//   remove PATH [PATH ...]    set COMPONENT ATTR VALUE
//   tree   op   dump   why PATH   children PATH
//   journal on|off|show [N]|clear   help [COMMAND]   quit
//
// A path is the root reference's id followed by instance ids, joined by
// '/'. A word that starts with '#' starts a comment.
#ifndef PLMCOPY_SESSION_INTERPRETER_H
#define PLMCOPY_SESSION_INTERPRETER_H

#include <ostream>
#include <string>
#include <vector>

#include "Actions.h"
#include "StepReport.h"

namespace sim {
class Host;
}

namespace plmsim {

class Interpreter {
 public:
  enum class Outcome { Done, Quit, Error };

  // Prints to out. With reports on, each command that publishes a
  // notification is followed by one line of what it changed.
  Interpreter(sim::Host& host, std::ostream& out, bool reports = false)
      : _host(host), _out(out), _reports(reports) {}
  // The acting commands go to actions (borrowed) instead of the host.
  Interpreter(sim::Host& host, std::ostream& out, Actions& actions, bool reports = false)
      : _host(host), _out(out), _reports(reports), _actions(&actions) {}

  // Each command is shown ("> expand CargoBike") before its output, so that
  // the output of a script can be matched to its commands.
  void SetEcho(bool echo) { _echo = echo; }
  // The host's journal is on from now, and its lines go to the stream as
  // they come, whatever the journal command clears.
  void SetJournalFile(std::ostream* file);

  // Writes the journal's new lines into the journal file, if any.
  void FlushJournal();

  // Runs one line; on Error, error says what is wrong with it.
  Outcome Run(const std::string& line, std::string& error);

  // The pairs that steps took out of the operation.
  const PairHistory& History() const { return _history; }

  static const char* Help();
  // The help of one command, or null for no command of that name.
  static const char* Help(const std::string& command);
  static std::vector<std::string> CommandNames();

 private:
  using Words = std::vector<std::string>;
  // One row of the command table: its name, how many words it takes, its
  // help, and the member that runs it.
  struct Command;
  static const Command kCommands[];
  static const Command* FindCommand(const std::string& name);

  // The commands, each given the words of its line (the name first) once
  // their count is checked. A path or component is checked before the host
  // acts: the host's own entry points end the process on one it does not
  // know.
  Outcome RunExpand(const Words& words, std::string& error);
  Outcome RunCollapse(const Words& words, std::string& error);
  Outcome RunRemove(const Words& words, std::string& error);
  Outcome RunSet(const Words& words, std::string& error);
  Outcome RunTree(const Words& words, std::string& error);
  Outcome RunOp(const Words& words, std::string& error);
  Outcome RunDump(const Words& words, std::string& error);
  Outcome RunWhy(const Words& words, std::string& error);
  Outcome RunChildren(const Words& words, std::string& error);
  Outcome RunJournal(const Words& words, std::string& error);
  Outcome RunHelp(const Words& words, std::string& error);
  Outcome RunQuit(const Words& words, std::string& error);

  // Every path of the words after the command's name resolves.
  bool ResolvePaths(const Words& words, std::string& error);
  // The warning of a set with a name that no component holds yet.
  void WarnOfUnheldName(const std::string& name);

  sim::Host& _host;
  std::ostream& _out;
  bool _reports;
  bool _echo = false;
  std::ostream* _journalFile = nullptr;
  std::size_t _journalWritten = 0;  // lines of the journal already in the file
  PairHistory _history;
  HostActions _hostActions{_host};
  Actions* _actions = &_hostActions;
};

}  // namespace plmsim

#endif
