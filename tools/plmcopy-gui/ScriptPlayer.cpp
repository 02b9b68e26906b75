/*
 * Feeds a script to the interpreter line by line, with its commands carried out through the
 * window's widgets and Qt's events processed after each line.
 */
#include "ScriptPlayer.h"

#include <QCoreApplication>

#include "CopyWindow.h"
#include "structure/StructureLoad.h"

namespace plmgui {

// The window must have a host here: the interpreter is built on the dereferenced pointer.
ScriptPlayer::ScriptPlayer(CopyWindow& window, std::ostream& out, bool quiet)
    : _actions(window), _interpreter(*window.GetHost(), out, _actions, !quiet) {
  _interpreter.SetEcho(!quiet);
}

bool ScriptPlayer::Play(std::istream& script, const std::string& name, std::string& error) {
  std::string line;
  for (int number = 1; std::getline(script, line); ++number) {
    // getline leaves the carriage return of a CRLF line.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Only the first line is tested for UTF-16, before any command runs.
    const std::string utf16 = number == 1 ? structure::Utf16Fault(line, "the script") : "";
    if (!utf16.empty()) {
      error = name;
      error += ":1: ";
      error += utf16;
      return false;
    }
    const plmsim::Interpreter::Outcome outcome = _interpreter.Run(line, error);
    // Let the views lay out and paint what the step changed, as between clicks.
    QCoreApplication::processEvents();
    if (outcome == plmsim::Interpreter::Outcome::Quit) break;
    if (outcome == plmsim::Interpreter::Outcome::Error) {
      std::string where = name;
      where += ':';
      where += std::to_string(number);
      where += ": ";
      error.insert(0, where);
      return false;
    }
  }
  return true;
}

}  // namespace plmgui
