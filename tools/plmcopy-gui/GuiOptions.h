// The command line of plmcopy-gui.
#ifndef PLMCOPY_GUI_GUIOPTIONS_H
#define PLMCOPY_GUI_GUIOPTIONS_H

#include <QStringList>
#include <string>

namespace plmgui {

struct GuiOptions {
  bool quiet = false;      // no echo of script commands and no report lines
  std::string structure;   // empty: the built-in sample
  std::string script;      // empty: the user acts
  std::string screenshot;  // empty: none
  std::string trace;       // empty: the trace's "STDERR" output is standard error

  // A run that plays a script or takes a screenshot and ends: no dialogs,
  // and nothing read from or kept in the user's settings.
  bool Unattended() const { return !script.empty() || !screenshot.empty(); }
};

// What the first arguments ask before Qt starts, which needs no display.
enum class EarlyRequest { None, Help, Version };
EarlyRequest FindEarlyRequest(int argc, const char* const* argv);

// Fills options from the arguments that Qt left (the program's name
// first); false with error set on a bad one.
bool ParseGuiOptions(const QStringList& arguments, GuiOptions& options, std::string& error);

const char* GuiUsage();

}  // namespace plmgui

#endif
