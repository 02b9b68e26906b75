#include "ScriptPlayer.h"

#include <QCoreApplication>

#include "CopyWindow.h"

namespace plmgui {

ScriptPlayer::ScriptPlayer(CopyWindow& window, std::ostream& out, bool quiet)
    : _actions(window), _interpreter(*window.GetHost(), out, _actions, !quiet) {
  _interpreter.SetEcho(!quiet);
}

bool ScriptPlayer::Play(plmsim::LineReader& script, const std::string& name, std::string& error) {
  std::string line;
  for (int number = 1;; ++number) {
    std::string where = name;
    where += ':';
    where += std::to_string(number);
    where += ": ";
    if (!script.Next(line)) {
      error = script.Fault();
      if (error.empty()) return true;
      error.insert(0, where);
      return false;
    }
    const plmsim::Interpreter::Outcome outcome = _interpreter.Run(line, error);
    // Let the views lay out and paint what the step changed, as between clicks.
    QCoreApplication::processEvents();
    if (outcome == plmsim::Interpreter::Outcome::Quit) return true;
    if (outcome == plmsim::Interpreter::Outcome::Error) {
      error.insert(0, where);
      return false;
    }
  }
}

}  // namespace plmgui
