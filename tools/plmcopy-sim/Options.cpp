/*
 * Turns the arguments into Options in one pass, then refuses combinations that contradict each
 * other. Flags are compared whole, while options with a value go through TakeValue, which may
 * consume a second argument. The checks across options wait for the end of the pass, so the order
 * of the arguments does not matter to them. When an option is repeated, its last value wins.
 */
#include "Options.h"

#include <cstring>

namespace plmsim {

namespace {

// Matches "--name VALUE" and "--name=VALUE"; advances index past the value.
bool TakeValue(const char* name, int argc, const char* const* argv, int& index, std::string& value,
               std::string& error, bool& matched) {
  const char* argument = argv[index];
  const std::size_t length = std::strlen(name);
  // Two answers are kept apart: the return value is false for an error, and matched says whether
  // the argument was this option at all. Another option's argument gives true with matched false,
  // and the caller tries the next name.
  matched = false;
  if (std::strncmp(argument, name, length) != 0) return true;
  if (argument[length] == '=') {
    matched = true;
    // Just the equals sign right after the name divides: "--script=a=b" gives "a=b".
    value = argument + length + 1;
  } else if (argument[length] == '\0') {
    matched = true;
    if (index + 1 >= argc) {
      error = std::string(name) + " needs a file name";
      return false;
    }
    // Moves the caller's index too, so that its loop does not read the value as an option. The
    // value is taken whatever it looks like: "--script --quiet" names a file "--quiet".
    value = argv[++index];
  } else {
    // A longer name with the same beginning, such as "--scripts", is not this option.
    return true;
  }
  // Catches "--script=" and an empty argument. An empty string in Options stands for the default,
  // so it cannot pass as a file name.
  if (value.empty()) {
    error = std::string(name) + " needs a file name";
    return false;
  }
  return true;
}

}  // namespace

bool ParseOptions(int argc, const char* const* argv, Options& options, std::string& error) {
  for (int index = 1; index < argc; ++index) {
    const std::string argument = argv[index];
    if (argument == "--demo") {
      options.demo = true;
      continue;
    }
    if (argument == "--help" || argument == "-h") {
      // Parsing goes on, so an unknown argument after --help is still an error.
      options.help = true;
      continue;
    }
    if (argument == "--version") {
      options.version = true;
      continue;
    }
    if (argument == "--quiet" || argument == "-q") {
      options.quiet = true;
      continue;
    }
    bool matched = false;
    for (auto option :
         {std::make_pair("--structure", &options.structure),
          std::make_pair("--script", &options.script), std::make_pair("--trace", &options.trace),
          std::make_pair("--journal", &options.journal),
          std::make_pair("--export", &options.exportTo)}) {
      if (!TakeValue(option.first, argc, argv, index, *option.second, error, matched)) return false;
      if (matched) break;
    }
    if (!matched) {
      error = "unknown argument \"" + argument + "\"";
      return false;
    }
  }
  if (options.demo && (!options.script.empty() || !options.journal.empty())) {
    error =
        "--demo plays its own scenario; it takes --structure and --trace, not --script or "
        "--journal";
    return false;
  }
  if (!options.exportTo.empty() &&
      (options.demo || !options.script.empty() || !options.journal.empty())) {
    error = "--export writes the structure and stops; it takes only --structure";
    return false;
  }
  return true;
}

const char* Usage() {
  return "usage: plmcopy-sim --demo [--structure FILE] [--trace FILE]\n"
         "       plmcopy-sim [--structure FILE] [--script FILE] [--trace FILE] [--journal FILE]\n"
         "                   [--quiet]\n"
         "       plmcopy-sim --structure FILE --export FILE.json\n"
         "       plmcopy-sim --version | --help\n"
         "\n"
         "Plays the host of the PLM copy command around the navigator manager:\n"
         "  --demo            play the built-in scenario, or a walk through the structure named\n"
         "  --structure FILE  the product structure (JSON or STEP); default: the built-in sample\n"
         "  --export FILE     write the structure in the JSON format and stop\n"
         "  --script FILE     the commands; default: standard input\n"
         "  --trace FILE      the library's trace lines; default: standard error\n"
         "                    (--trace /dev/null silences them)\n"
         "  --journal FILE    the host's journal of calls for the whole run\n"
         "  --quiet, -q       no echo of script commands and no line of what each changed\n"
         "Type 'help' for the commands. Exit codes: 0 done, 1 a reference fault found by\n"
         "the host's audit, 2 bad input (arguments, structure file, command of a script),\n"
         "3 output, trace or journal not written (a full disk).\n";
}

}  // namespace plmsim
