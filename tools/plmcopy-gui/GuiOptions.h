// The command line of plmcopy-gui.
#ifndef PLMCOPY_GUI_GUIOPTIONS_H
#define PLMCOPY_GUI_GUIOPTIONS_H

#include <string>

namespace plmgui {

struct GuiOptions {
  bool quiet = false;      // no echo of script commands and no report lines
  std::string structure;   // empty: the built-in sample
  std::string script;      // empty: the user acts
  std::string screenshot;  // empty: none
  std::string trace;       // empty: the trace's "STDERR" output is standard error
};

// Fills options from the arguments that Qt left (--help is handled before
// Qt starts); false with error set on a bad one.
bool ParseGuiOptions(int argc, const char* const* argv, GuiOptions& options, std::string& error);

const char* GuiUsage();

}  // namespace plmgui

#endif
