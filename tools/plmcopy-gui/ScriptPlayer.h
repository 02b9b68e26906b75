// Plays a script of the simulator's commands through the window's widgets.
#ifndef PLMCOPY_GUI_SCRIPTPLAYER_H
#define PLMCOPY_GUI_SCRIPTPLAYER_H

#include <istream>
#include <ostream>
#include <string>

namespace plmgui {

class CopyWindow;

// Runs each line of script as plmcopy-sim runs a script: what the commands
// print goes to out; a bad line ends the script with error set to
// "NAME:LINE: what is wrong". True when every line ran.
bool PlayScript(CopyWindow& window, std::istream& script, const std::string& name,
                std::ostream& out, std::string& error);

}  // namespace plmgui

#endif
