/*
 * Turns the command line into an Options value with getopt_long, or into one line of error text.
 * ParseOptions takes one option per round, stores its file name or sets its flag, and stops at the
 * first argument it can't accept. Once all are read, it refuses combinations that contradict each
 * other. The table of long options serves both getopt_long and the lookups that check spelling and
 * name an option in an error.
 */
#include "Options.h"

#include <getopt.h>

#include <cstring>

namespace plmsim {

namespace {

// The values of the long options without a short form.
enum : int { kDemo = 256, kVersion, kStructure, kScript, kTrace, kJournal, kExport };

// The null flag pointers make getopt_long return the last column, so --help and -h arrive as the
// same value. Values from 256 up can't collide with a short option's character. The entry without
// a name ends the table for getopt_long and for LongOption.
const option kLongOptions[] = {
    {"demo", no_argument, nullptr, kDemo},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, kVersion},
    {"quiet", no_argument, nullptr, 'q'},
    {"structure", required_argument, nullptr, kStructure},
    {"script", required_argument, nullptr, kScript},
    {"trace", required_argument, nullptr, kTrace},
    {"journal", required_argument, nullptr, kJournal},
    {"export", required_argument, nullptr, kExport},
    {nullptr, 0, nullptr, 0},
};

// The file that an option with a value names.
std::string* ValueOf(int value, Options& options) {
  switch (value) {
    case kStructure:
      return &options.structure;
    case kScript:
      return &options.script;
    case kTrace:
      return &options.trace;
    case kJournal:
      return &options.journal;
    case kExport:
      return &options.exportTo;
    // Null tells ParseOptions that the option is a flag and has no file name to store.
    default:
      return nullptr;
  }
}

const option* LongOption(int value) {
  for (const option* entry = kLongOptions; entry->name; ++entry)
    if (entry->val == value) return entry;
  return nullptr;
}

// Whether the argument spells the long option out: getopt_long also takes
// an unambiguous prefix, which would let "--structur" or "--s" name a file
// by chance.
bool SpelledOut(const char* argument, const option* entry) {
  if (!entry || std::strncmp(argument, "--", 2) != 0) return false;
  const char* name = argument + 2;
  // For "--script=a.txt" the length is 6, that of "script", so it matches; "--scr" gives 3 and is
  // refused.
  const std::size_t length = std::strcspn(name, "=");
  return std::strlen(entry->name) == length && std::strncmp(name, entry->name, length) == 0;
}

}  // namespace

bool ParseOptions(int argc, char* const* argv, Options& options, std::string& error) {
  // "+": no operands are taken, so the first one ends the options and is
  // refused below; ":": a missing value is told apart from an unknown option.
  opterr = 0;
  // The parser's position is a global, so it is set to the first argument after the program name.
  // With opterr at 0 getopt_long prints nothing itself, and the caller reports the error.
  optind = 1;
  for (;;) {
    // Taken before the call, which moves optind on. In "-qh" it stays on the same argument until
    // both letters are read, so an error still quotes the whole argument.
    const int at = optind;  // the argument that getopt_long reads next
    int index = -1;
    const int got = getopt_long(argc, argv, "+:hq", kLongOptions, &index);
    if (got == -1) break;
    const char* argument = argv[at];
    const bool isLong = std::strncmp(argument, "--", 2) == 0;
    // When a value is missing, index may be left at -1; optopt then holds the option's value,
    // which finds its entry.
    const option* entry = index >= 0 ? &kLongOptions[index] : LongOption(optopt);
    // Tested before the missing value, so a shortened "--scr" at the end of the line is called
    // unknown rather than short of a file name.
    if (got == '?' || (isLong && !SpelledOut(argument, entry))) {
      error = "unknown argument \"" + std::string(argument) + "\"";
      return false;
    }
    // The short options take no values, so only a long option gets here, and the spelling test has
    // shown that its entry isn't null.
    if (got == ':') {
      error = "--" + std::string(entry->name) + " needs a file name";
      return false;
    }
    if (std::string* value = ValueOf(got, options)) {
      *value = optarg;
      // "--trace=" passes getopt_long with an empty value, which would otherwise look the same as
      // an option that was not given.
      if (value->empty()) {
        error = "--" + std::string(entry->name) + " needs a file name";
        return false;
      }
      continue;
    }
    options.demo |= got == kDemo;
    options.help |= got == 'h';
    options.version |= got == kVersion;
    options.quiet |= got == 'q';
  }
  // Parsing stops at the first operand: in "x --demo" optind stays at 1 and "x" is refused, with
  // --demo unread.
  if (optind < argc) {
    error = "unknown argument \"" + std::string(argv[optind]) + "\"";
    return false;
  }
  if (options.demo && (!options.script.empty() || !options.journal.empty() || options.quiet)) {
    error =
        "--demo plays its own scenario; it takes --structure and --trace, not --script, "
        "--journal or --quiet";
    return false;
  }
  // A missing --structure is accepted here, as the structure then defaults to the built-in sample.
  if (!options.exportTo.empty() &&
      (options.demo || !options.script.empty() || !options.journal.empty() ||
       !options.trace.empty() || options.quiet)) {
    error = "--export writes the structure and stops; it takes only --structure";
    return false;
  }
  return true;
}

// Printed to standard output for --help and to standard error after a refused command line; a
// change to the option table or to the combinations above needs its match here.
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
