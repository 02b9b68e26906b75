// Plays scripts of the simulator's commands through the window's widgets,
// as plmcopy-sim plays them on the host: each command echoed and followed
// by a line of what the step changed, unless quiet.
#ifndef PLMCOPY_GUI_SCRIPTPLAYER_H
#define PLMCOPY_GUI_SCRIPTPLAYER_H

#include <istream>
#include <memory>
#include <ostream>
#include <string>

#include "Interpreter.h"
#include "LineReader.h"
#include "WidgetActions.h"

namespace plmgui {

class CopyWindow;

class ScriptPlayer {
 public:
  // On the structure that the window shows now; what the commands print
  // goes to out.
  ScriptPlayer(CopyWindow& window, std::ostream& out, bool quiet = false);

  // Runs each line of script; a bad line, or input that cannot be read,
  // ends the script with error set to "NAME:LINE: what is wrong". True when
  // every line ran or one quit.
  bool Play(plmsim::LineReader& script, const std::string& name, std::string& error);
  // The same of a stream's lines.
  bool Play(std::istream& script, const std::string& name, std::string& error) {
    return Play(*plmsim::StreamLines(script), name, error);
  }

 private:
  WidgetActions _actions;
  plmsim::Interpreter _interpreter;
};

}  // namespace plmgui

#endif
