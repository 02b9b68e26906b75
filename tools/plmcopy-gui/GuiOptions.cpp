/*
 * Turns the command line into a GuiOptions through one table that pairs each file option with the
 * field it fills. Arguments are read from left to right, and the first bad one stops the parse
 * with an error text; fields filled before it keep their values. The usage text is kept by hand,
 * apart from that table, so a new file option needs an entry in both.
 */
#include "GuiOptions.h"

#include <utility>

namespace plmgui {

bool ParseGuiOptions(int argc, const char* const* argv, GuiOptions& options, std::string& error) {
  const std::pair<const char*, std::string*> named[] = {{"--structure", &options.structure},
                                                        {"--script", &options.script},
                                                        {"--screenshot", &options.screenshot},
                                                        {"--trace", &options.trace}};
  for (int index = 1; index < argc; ++index) {
    const std::string argument = argv[index];
    if (argument == "--quiet" || argument == "-q") {
      options.quiet = true;
      continue;
    }
    bool matched = false;
    for (const auto& option : named) {
      const std::string name = option.first;
      std::string value;
      if (argument == name) {
        // Taking the value moves index on, so the loop does not read the file name as the next
        // argument; an option in last place leaves value empty.
        if (index + 1 < argc) value = argv[++index];
      } else if (argument.compare(0, name.size() + 1, name + "=") == 0) {
        // For "--script=a.txt" the name has 8 characters, so the value starts at position 9 and is
        // "a.txt".
        value = argument.substr(name.size() + 1);
      } else {
        continue;
      }
      // Catches both "--trace" as the last argument and "--trace=".
      if (value.empty()) {
        error = name + " needs a file name";
        return false;
      }
      *option.second = value;
      matched = true;
      break;
    }
    if (!matched) {
      error = "unknown argument \"" + argument + "\"";
      return false;
    }
  }
  return true;
}

const char* GuiUsage() {
  return "usage: plmcopy-gui [--structure FILE] [--script FILE] [--screenshot FILE] [--trace "
         "FILE]\n"
         "                   [--quiet]\n"
         "\n"
         "The PLM copy command's window around the navigator manager:\n"
         "  --structure FILE   the product structure (JSON); default: the built-in sample\n"
         "  --script FILE      play the commands through the window's widgets, print what\n"
         "                     they print (each dump as plmcopy-sim prints it), then exit\n"
         "  --screenshot FILE  write a PNG of the whole window (after the script), then exit\n"
         "  --trace FILE       the library's trace lines, besides the trace pane; default:\n"
         "                     standard error\n"
         "  --quiet, -q        no echo of script commands and no line of what each changed\n"
         "Without a display, set QT_QPA_PLATFORM=offscreen. Bad input ends the program\n"
         "with exit code 2; a fault of the host's audit, 1.\n";
}

}  // namespace plmgui
