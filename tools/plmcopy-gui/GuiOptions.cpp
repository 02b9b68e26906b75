/*
 * Reads the command line in two passes: a plain scan for help and version that needs no Qt
 * application, then a full parse into GuiOptions of the arguments that Qt left. The parse stops at
 * the first fault and describes it in error, without the program's name, which the caller puts in
 * front.
 */
#include "GuiOptions.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <cstring>
#include <utility>

namespace plmgui {

EarlyRequest FindEarlyRequest(int argc, const char* const* argv) {
  // Starts past the program's name. The first request wins: "--version --help" gives Version.
  for (int index = 1; index < argc; ++index) {
    if (std::strcmp(argv[index], "--help") == 0 || std::strcmp(argv[index], "-h") == 0)
      return EarlyRequest::Help;
    if (std::strcmp(argv[index], "--version") == 0) return EarlyRequest::Version;
  }
  return EarlyRequest::None;
}

bool ParseGuiOptions(const QStringList& arguments, GuiOptions& options, std::string& error) {
  QCommandLineParser parser;
  // "-quiet" is no bundle of one-letter options.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption quiet(QStringList{QStringLiteral("quiet"), QStringLiteral("q")});
  parser.addOption(quiet);
  // One table serves both loops below, so a new file option needs just an entry here. The value
  // name "FILE" is what makes the parser expect a value; quiet has none and is a plain switch.
  const std::pair<QCommandLineOption, std::string*> named[] = {
      {QCommandLineOption(QStringLiteral("structure"), QString(), QStringLiteral("FILE")),
       &options.structure},
      {QCommandLineOption(QStringLiteral("script"), QString(), QStringLiteral("FILE")),
       &options.script},
      {QCommandLineOption(QStringLiteral("screenshot"), QString(), QStringLiteral("FILE")),
       &options.screenshot},
      {QCommandLineOption(QStringLiteral("trace"), QString(), QStringLiteral("FILE")),
       &options.trace}};
  for (const auto& option : named) parser.addOption(option.first);
  // parse() hands unknown options and missing values back as errorText(); process() would print
  // the message and exit by itself.
  if (!parser.parse(arguments)) {
    error = parser.errorText().toStdString();
    return false;
  }
  // A bare "part.json" without --structure is refused here, not ignored.
  if (!parser.positionalArguments().isEmpty()) {
    error = "unknown argument \"" + parser.positionalArguments().constFirst().toStdString() + "\"";
    return false;
  }
  options.quiet = parser.isSet(quiet);
  // Fields are filled in table order, so after a false return some may already be set and options
  // should not be used.
  for (const auto& option : named) {
    if (!parser.isSet(option.first)) continue;
    // The last one counts, as for the standard tools.
    const QString value = parser.values(option.first).constLast();
    // "--script=" counts as set but has an empty value. An empty field means that the option was
    // not given, so letting it through would silently drop the request.
    if (value.isEmpty()) {
      error = "--" + option.first.names().constFirst().toStdString() + " needs a file name";
      return false;
    }
    *option.second = value.toStdString();
  }
  return true;
}

const char* GuiUsage() {
  return "usage: plmcopy-gui [--structure FILE] [--script FILE] [--screenshot FILE] [--trace "
         "FILE]\n"
         "                   [--quiet]\n"
         "       plmcopy-gui --version | --help\n"
         "\n"
         "The PLM copy command's window around the navigator manager:\n"
         "  --structure FILE   the product structure (JSON or STEP); default: the built-in\n"
         "                     sample\n"
         "  --script FILE      play the commands through the window's widgets, print what\n"
         "                     they print (each dump as plmcopy-sim prints it), then exit\n"
         "  --screenshot FILE  write a PNG of the whole window (after the script), then exit\n"
         "  --trace FILE       the library's trace lines, besides the trace pane; default:\n"
         "                     standard error\n"
         "  --quiet, -q        no echo of script commands and no line of what each changed\n"
         "Without a display, set QT_QPA_PLATFORM=offscreen. Bad input ends a run with\n"
         "--script or --screenshot with exit code 2; a fault of the host's audit, 1;\n"
         "output that could not be written (a full disk), 3. Shown to a user, a\n"
         "structure that does not load is a message, and the window stays.\n";
}

}  // namespace plmgui
