#include "Interpreter.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <limits>
#include <vector>

#include "Explain.h"
#include "HostState.h"
#include "PathLookup.h"
#include "Printers.h"
#include "sim/Host.h"
#include "sim/plm/Component.h"
#include "sim/plm/Operation.h"
#include "sim/plm/Plm.h"
#include "structure/ShownText.h"

namespace plmsim {

namespace {

using structure::Quoted;
using Words = std::vector<std::string>;

// Words are separated by ASCII blanks only; a word that holds a control
// character is refused, not cut where the host reads it as a C string.
// Other characters, non-ASCII blanks among them, belong to the word and are
// shown escaped in an error.
bool Split(const std::string& line, Words& words, std::string& error) {
  const char* const blanks = " \t\r\v\f";
  std::size_t start = line.find_first_not_of(blanks);
  while (start != std::string::npos) {
    const std::size_t end = std::min(line.find_first_of(blanks, start), line.size());
    const std::string word = line.substr(start, end - start);
    if (word[0] == '#') break;
    for (const char c : word) {
      const auto byte = static_cast<unsigned char>(c);
      if (byte < 0x20 || byte == 0x7F) {
        error = "the word " + Quoted(word) + " holds a control character";
        return false;
      }
    }
    words.push_back(word);
    start = line.find_first_not_of(blanks, end);
  }
  return true;
}

// A 16-bit signed integer in decimal, nothing else.
bool ParseShort(const std::string& text, short& value) {
  std::size_t digits = (text[0] == '-' || text[0] == '+') ? 1 : 0;
  if (digits == text.size()) return false;
  for (std::size_t i = digits; i < text.size(); ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  errno = 0;
  const long parsed = std::strtol(text.c_str(), nullptr, 10);
  if (errno == ERANGE || parsed < std::numeric_limits<short>::min() ||
      parsed > std::numeric_limits<short>::max())
    return false;
  value = static_cast<short>(parsed);
  return true;
}

struct Command {
  const char* name;
  std::size_t minWords;  // after the command's name
  std::size_t maxWords;
  const char* arguments;
  bool acts;  // publishes a notification
  const char* help;
};

constexpr std::size_t kAny = std::numeric_limits<std::size_t>::max();

const Command kCommands[] = {
    {"expand", 1, 1, "PATH", true,
     "expand PATH: shows the occurrence expanded in the copy navigator, builds its children the\n"
     "first time, and publishes a tree notification with status 1; the library brings the\n"
     "structure at and below it into the operation.\n"},
    {"collapse", 1, 1, "PATH", true,
     "collapse PATH: shows the occurrence collapsed and publishes a tree notification with\n"
     "status 0, which changes nothing in the operation.\n"},
    {"remove", 1, kAny, "PATH [PATH ...]", true,
     "remove PATH [PATH ...]: publishes one remove-branch notification with the occurrences;\n"
     "the library grows each branch up through fathers with one child only and takes the\n"
     "grown branch and everything below it out of the operation.\n"},
    {"set", 3, 3, "COMPONENT ATTR VALUE", true,
     "set COMPONENT ATTR VALUE: the operation sets the attribute of the component (a reference\n"
     "id, or an instance id) to the 16-bit VALUE and publishes a modification event; the\n"
     "library writes the value of a reference into its navigator object, which all its\n"
     "occurrences show (no navigator object shows an instance: its expand hands the\n"
     "instance's duplicationStatus to the children it brings in).\n"},
    {"tree", 0, 0, "", false,
     "tree: the navigator as its tree view shows it: [-] expanded, [+] collapsed; op when the\n"
     "operation holds the occurrence's pair, else -- and why not; then the texts written\n"
     "into the navigator object of the occurrence's reference.\n"},
    {"op", 0, 0, "", false,
     "op: the operation's pairs in order and each component's attributes.\n"},
    {"dump", 0, 0, "", false, "dump: the whole state as one JSON object.\n"},
    {"why", 1, 1, "PATH", false,
     "why PATH: the occurrence's reference and instance, their attributes in the operation,\n"
     "their folder flags, alias and interfaces, the filter's verdict, its navigator object's\n"
     "texts and its children.\n"},
    {"children", 1, 1, "PATH", false,
     "children PATH: the occurrence's children, built or not, with the reference of each.\n"},
    {"journal", 1, 2, "on|off|show [N]|clear", false,
     "journal on|off|show [N]|clear: the host's record of the calls it serves: start or stop\n"
     "recording, show the last N lines (all without N), or forget them.\n"},
    {"help", 0, 1, "[COMMAND]", false, "help [COMMAND]: the commands, or one command.\n"},
    {"quit", 0, 0, "", false, "quit: ends the session (as does Ctrl-D at the terminal).\n"},
};

const Command* FindCommand(const std::string& name) {
  for (const Command& command : kCommands)
    if (name == command.name) return &command;
  return nullptr;
}

std::vector<std::string> ComponentIds(sim::Host& host) {
  std::vector<std::string> ids;
  ids.reserve(host.GetPlm().Components().size());
  for (const sim::Component* component : host.GetPlm().Components()) ids.push_back(component->Id());
  return ids;
}

}  // namespace

void Interpreter::SetJournalFile(std::ostream* file) {
  _journalFile = file;
  _journalWritten = _host.GetJournal().Lines().size();
  if (file) _host.GetJournal().Enable(sim::Journal::Calls);
}

void Interpreter::FlushJournal() {
  if (!_journalFile) return;
  const auto& lines = _host.GetJournal().Lines();
  for (; _journalWritten < lines.size(); ++_journalWritten)
    *_journalFile << lines[_journalWritten] << '\n';
  _journalFile->flush();
}

Interpreter::Outcome Interpreter::Run(const std::string& line, std::string& error) {
  Words words;
  if (!Split(line, words, error)) return Outcome::Error;
  if (words.empty()) return Outcome::Done;
  if (_echo) {
    _out << '>';
    for (const std::string& word : words) _out << ' ' << word;
    _out << '\n';
  }
  const Command* command = FindCommand(words[0]);
  if (!command) {
    error = "unknown command " + Quoted(words[0]) + "; type help for the commands";
    return Outcome::Error;
  }
  const std::size_t count = words.size() - 1;
  if (count < command->minWords || count > command->maxWords) {
    error = std::string(command->name) + " takes " +
            (*command->arguments ? command->arguments : "no argument") + ", not " +
            std::to_string(count) + (count == 1 ? " word" : " words");
    return Outcome::Error;
  }
  const std::string& name = words[0];
  // Also without reports: the history tells removed pairs from refused ones.
  const HostSnapshot before = command->acts ? TakeSnapshot(_host) : HostSnapshot();
  // Every argument is checked before the host acts: the host's own entry
  // points end the process on a path or component that it does not know.
  if (name == "expand" || name == "collapse" || name == "remove") {
    for (std::size_t i = 1; i < words.size(); ++i)
      if (!ResolvePath(_host, words[i], error)) return Outcome::Error;
    if (name == "expand") _actions->Expand(words[1]);
    if (name == "collapse") _actions->Collapse(words[1]);
    if (name == "remove") _actions->Remove(Words(words.begin() + 1, words.end()));
  } else if (name == "set") {
    short value = 0;
    if (!_host.GetPlm().Find(words[1])) {
      error = "unknown component " + Quoted(words[1]) + " (a reference or instance id)";
      if (const std::string nearMiss = NearMiss(words[1], ComponentIds(_host)); !nearMiss.empty())
        error += "; did you mean " + Quoted(nearMiss) + "?";
      return Outcome::Error;
    }
    if (!ParseShort(words[3], value)) {
      error = "the value " + Quoted(words[3]) + " is no 16-bit integer (-32768 to 32767)";
      return Outcome::Error;
    }
    if (words[2] != "isViewToBeUpdated" && words[2] != "duplicationStatus" &&
        !_host.GetPlm().GetOperation().AnyHolds(words[2])) {
      // The host sets any name; a user more likely mistyped one. A script
      // of many new names gets a line each, so the list is cut.
      const sim::Operation& operation = _host.GetPlm().GetOperation();
      constexpr std::size_t kShown = 16;
      _out << "warning: the operation holds " << Quoted(words[2])
           << " for no component; set all the same (known names: isViewToBeUpdated "
              "duplicationStatus";
      std::size_t listed = 0;
      for (const std::string* held : operation.HeldNames()) {
        if (listed == kShown - 2) break;
        if (*held == "isViewToBeUpdated" || *held == "duplicationStatus") continue;
        _out << ' ' << *held;
        ++listed;
      }
      const std::size_t fixedHeld = (operation.AnyHolds("isViewToBeUpdated") ? 1u : 0u) +
                                    (operation.AnyHolds("duplicationStatus") ? 1u : 0u);
      const std::size_t others = operation.HeldNames().size() - fixedHeld - listed;
      if (others > 0) _out << " and " << others << " more";
      _out << ")\n";
    }
    _actions->Set(words[1], words[2], value);
  } else if (name == "tree") {
    PrintTree(_host, _out, &_history);
  } else if (name == "op") {
    PrintOperation(_host, _out);
  } else if (name == "dump") {
    PrintDump(_host, _out);
  } else if (name == "why" || name == "children") {
    sim::Occurrence* occurrence = ResolvePath(_host, words[1], error);
    if (!occurrence) return Outcome::Error;
    if (name == "why") PrintWhy(_host, *occurrence, &_history, _out);
    if (name == "children") PrintChildren(*occurrence, _out);
  } else if (name == "journal") {
    if (!RunJournal(Words(words.begin() + 1, words.end()), error)) return Outcome::Error;
  } else if (name == "help") {
    if (count == 0) {
      _out << Help();
    } else if (const char* help = Help(words[1])) {
      _out << help;
    } else {
      error = "no command " + Quoted(words[1]) + "; type help for the commands";
      return Outcome::Error;
    }
  } else {
    FlushJournal();
    return Outcome::Quit;
  }
  if (command->acts) {
    const StepChanges changes = CompareWithNow(_host, before);
    _history.Record(changes);
    if (_reports) _out << ReportLine(changes) << '\n';
  }
  FlushJournal();
  _out.flush();
  return Outcome::Done;
}

bool Interpreter::RunJournal(const Words& arguments, std::string& error) {
  sim::Journal& journal = _host.GetJournal();
  const std::string& what = arguments[0];
  if (what == "show") {
    std::size_t last = journal.Lines().size();
    if (arguments.size() == 2) {
      short number = 0;
      if (!ParseShort(arguments[1], number) || number < 0) {
        error = "journal show takes a count of lines, not " + Quoted(arguments[1]);
        return false;
      }
      last = std::min(last, static_cast<std::size_t>(number));
    }
    const auto& lines = journal.Lines();
    for (std::size_t i = lines.size() - last; i < lines.size(); ++i) _out << lines[i] << '\n';
    if (lines.empty())
      _out << (journal.On() ? "the journal is empty\n"
                            : "the journal is off and empty (journal on starts it)\n");
    return true;
  }
  if (arguments.size() != 1 || (what != "on" && what != "off" && what != "clear")) {
    error = "journal takes on, off, show [N] or clear, not " + Quoted(arguments[0]) +
            (arguments.size() == 2 ? " " + Quoted(arguments[1]) : "");
    return false;
  }
  if (what == "on") journal.Enable(sim::Journal::Calls);
  if (what == "off") journal.Disable();
  if (what == "clear") {
    FlushJournal();
    journal.Clear();
    _journalWritten = 0;
  }
  _out << "journal " << (journal.On() ? "on" : "off") << ", " << journal.Lines().size()
       << (journal.Lines().size() == 1 ? " line\n" : " lines\n");
  return true;
}

const char* Interpreter::Help() {
  return "commands:\n"
         "  expand PATH               expand the occurrence in the copy navigator\n"
         "  collapse PATH             collapse it\n"
         "  remove PATH [PATH ...]    remove the branches from the copy\n"
         "  set COMPONENT ATTR VALUE  the operation sets an attribute (16-bit VALUE)\n"
         "  tree                      the navigator: [-] expanded, [+] collapsed, op: pair in\n"
         "                            the operation (-- and why not), then the texts of its\n"
         "                            navigator object\n"
         "  op                        the operation's pairs and attributes\n"
         "  dump                      the whole state as JSON\n"
         "  why PATH                  why the occurrence is where it is\n"
         "  children PATH             its children, built or not\n"
         "  journal on|off|show [N]|clear\n"
         "                            the host's journal of calls: record, show, forget\n"
         "  help [COMMAND], quit      this text or a command's; end the session\n"
         "A PATH is the root reference's id and instance ids joined by '/', such as\n"
         "CargoBike/FrontWheel.1/Rim.1. A word that starts with '#' starts a comment.\n"
         "After expand, collapse, remove and set, a line tells what the step changed.\n";
}

const char* Interpreter::Help(const std::string& command) {
  const Command* found = FindCommand(command);
  return found ? found->help : nullptr;
}

std::vector<std::string> Interpreter::CommandNames() {
  std::vector<std::string> names;
  for (const Command& command : kCommands) names.emplace_back(command.name);
  return names;
}

}  // namespace plmsim
