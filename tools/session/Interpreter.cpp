/*
 * Runs a session's command lines against the simulated host. A line is split into words, its
 * command is looked up in one table that also limits the word count, and the handler of that row
 * is called. The four acting handlers check their paths, component and value, then pass the text
 * to the current actions object; the others print, manage the journal or end the session. Around
 * an acting command the host's state is captured and compared, which feeds the pair history that
 * the tree and why output use. A command that succeeds ends with the journal and the output
 * flushed.
 */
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
#include "editing/CopyNames.h"
#include "sim/Host.h"
#include "sim/plm/Component.h"
#include "sim/plm/Operation.h"
#include "sim/plm/Plm.h"
#include "structure/ShownText.h"

namespace plmsim {

namespace {

using structure::Quoted;

// Words are separated by ASCII blanks only (space, tab); a word that holds
// a control character, a carriage return or form feed among them, is
// refused, not cut where the host reads it as a C string. Other characters,
// non-ASCII blanks among them, belong to the word and are shown escaped in
// an error. A line's reader takes the carriage return of a CR LF line end.
bool Split(const std::string& line, std::vector<std::string>& words, std::string& error) {
  const char* const blanks = " \t";
  std::size_t start = line.find_first_not_of(blanks);
  while (start != std::string::npos) {
    // A last word has no blank after it, so npos is cut down to the line's size; the search from
    // there finds nothing and ends the loop.
    const std::size_t end = std::min(line.find_first_of(blanks, start), line.size());
    const std::string word = line.substr(start, end - start);
    // Only a word's first character opens a comment: "tree #now" gives the word tree, while "a#b"
    // stays one word. The rest of a comment is not checked for control characters.
    if (word[0] == '#') break;
    for (const char c : word) {
      // As unsigned char, a byte such as 0xC3 of a non-ASCII character is 195 and passes; as a
      // negative char it would be below 0x20 and be refused.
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
  // strtol alone would take leading blanks and stop at trailing letters, so the digits are checked
  // before it. A number too big for long is reported through errno, which strtol never clears; one
  // that fits long but not short, such as 40000, fails the range test.
  errno = 0;
  const long parsed = std::strtol(text.c_str(), nullptr, 10);
  if (errno == ERANGE || parsed < std::numeric_limits<short>::min() ||
      parsed > std::numeric_limits<short>::max())
    return false;
  value = static_cast<short>(parsed);
  return true;
}

// As a row's maxWords it sets no upper limit, since no word count exceeds it.
constexpr std::size_t kAny = std::numeric_limits<std::size_t>::max();

std::vector<std::string> ComponentIds(sim::Host& host) {
  std::vector<std::string> ids;
  ids.reserve(host.GetPlm().Components().size());
  for (const sim::Component* component : host.GetPlm().Components()) ids.push_back(component->Id());
  return ids;
}

}  // namespace

// minWords and maxWords let Run refuse a wrong count before the handler is called, so handlers
// index their required words unchecked. A row with acts set gets the snapshot and the comparison
// around its run.
struct Interpreter::Command {
  const char* name;
  Outcome (Interpreter::*run)(const Words& words, std::string& error);
  std::size_t minWords;  // after the command's name
  std::size_t maxWords;
  const char* arguments;
  bool acts;  // publishes a notification
  const char* help;
};

// A new command needs a row here and its handler; dispatch, its own help and CommandNames follow
// from the row, but the summary in Help() is written separately. The order of the rows is the
// order of CommandNames.
const Interpreter::Command Interpreter::kCommands[] = {
    {"expand", &Interpreter::RunExpand, 1, 1, "PATH", true,
     "expand PATH: shows the occurrence expanded in the copy navigator, builds its children the\n"
     "first time, and publishes a tree notification with status 1; the library brings the\n"
     "structure at and below it into the operation.\n"},
    {"collapse", &Interpreter::RunCollapse, 1, 1, "PATH", true,
     "collapse PATH: shows the occurrence collapsed and publishes a tree notification with\n"
     "status 0, which changes nothing in the operation.\n"},
    {"remove", &Interpreter::RunRemove, 1, kAny, "PATH [PATH ...]", true,
     "remove PATH [PATH ...]: publishes one remove-branch notification with the occurrences;\n"
     "the library grows each branch up through fathers with one child only and takes the\n"
     "grown branch and everything below it out of the operation.\n"},
    {"set", &Interpreter::RunSet, 3, 3, "COMPONENT ATTR VALUE", true,
     "set COMPONENT ATTR VALUE: the operation sets the attribute of the component (a reference\n"
     "id, or an instance id) to the 16-bit VALUE and publishes a modification event; the\n"
     "library writes the value of a reference into its navigator object, which all its\n"
     "occurrences show (no navigator object shows an instance: its expand hands the\n"
     "instance's duplicationStatus to the children it brings in).\n"},
    {"tree", &Interpreter::RunTree, 0, 0, "", false,
     "tree: the navigator as its tree view shows it: [-] expanded, [+] collapsed; op when the\n"
     "operation holds the occurrence's pair, else -- and why not; then the texts written\n"
     "into the navigator object of the occurrence's reference.\n"},
    {"op", &Interpreter::RunOp, 0, 0, "", false,
     "op: the operation's pairs in order and each component's attributes.\n"},
    {"dump", &Interpreter::RunDump, 0, 0, "", false, "dump: the whole state as one JSON object.\n"},
    {"why", &Interpreter::RunWhy, 1, 1, "PATH", false,
     "why PATH: the occurrence's reference and instance, their attributes in the operation,\n"
     "their folder flags, alias and interfaces, the filter's verdict, its navigator object's\n"
     "texts and its children.\n"},
    {"children", &Interpreter::RunChildren, 1, 1, "PATH", false,
     "children PATH: the occurrence's children, built or not, with the reference of each.\n"},
    {"journal", &Interpreter::RunJournal, 1, 2, "on|off|show [N]|clear", false,
     "journal on|off|show [N]|clear: the host's record of the calls it serves: start or stop\n"
     "recording, show the last N lines (all without N), or forget them.\n"},
    {"help", &Interpreter::RunHelp, 0, 1, "[COMMAND]", false,
     "help [COMMAND]: the commands, or one command.\n"},
    {"quit", &Interpreter::RunQuit, 0, 0, "", false,
     "quit: ends the session (as does Ctrl-D at the terminal).\n"},
};

const Interpreter::Command* Interpreter::FindCommand(const std::string& name) {
  for (const Command& command : kCommands)
    if (name == command.name) return &command;
  return nullptr;
}

void Interpreter::SetJournalFile(std::ostream* file) {
  _journalFile = file;
  // Counting the present lines as written leaves out what the journal recorded before this call. A
  // null file stops the copying, yet leaves the journal recording as it was.
  _journalWritten = _host.GetJournal().Lines().size();
  if (file) _host.GetJournal().Enable(sim::Journal::Calls);
}

void Interpreter::FlushJournal() {
  if (!_journalFile) return;
  // Writing resumes at the first line not yet in the file: with 5 lines and 3 written, indexes 3
  // and 4 follow and the counter ends at 5, so a repeated call writes nothing twice.
  const auto& lines = _host.GetJournal().Lines();
  for (; _journalWritten < lines.size(); ++_journalWritten)
    *_journalFile << lines[_journalWritten] << '\n';
  _journalFile->flush();
}

Interpreter::Outcome Interpreter::Run(const std::string& line, std::string& error) {
  Words words;
  if (!Split(line, words, error)) return Outcome::Error;
  if (words.empty()) return Outcome::Done;
  // The echo comes before the lookup, so an unknown command or a wrong word count is shown too. It
  // is rebuilt from the words, which drops a comment and reduces runs of blanks to one.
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
    // An empty arguments text marks a command without words: "tree x" gives "tree takes no
    // argument, not 1 word", and "expand" alone gives "expand takes PATH, not 0 words".
    error = std::string(command->name) + " takes " +
            (*command->arguments ? command->arguments : "no argument") + ", not " +
            std::to_string(count) + (count == 1 ? " word" : " words");
    return Outcome::Error;
  }
  // Also without reports: the history tells removed pairs from refused ones.
  const HostSnapshot before = command->acts ? TakeSnapshot(_host) : HostSnapshot();
  // The snapshot has to exist before this call, because afterwards the old state is gone. On Error
  // nothing is recorded or reported: the acting handlers return it only before they act.
  const Outcome outcome = (this->*command->run)(words, error);
  if (outcome == Outcome::Error) return outcome;
  if (command->acts) {
    const StepChanges changes = CompareWithNow(_host, before);
    _history.Record(changes);
    if (_reports) _out << ReportLine(changes) << '\n';
  }
  // Reached for Quit as well, so the journal lines are in their file before the session ends.
  FlushJournal();
  _out.flush();
  return outcome;
}

bool Interpreter::ResolvePaths(const Words& words, std::string& error) {
  // Starts at 1, past the command's name, and stops at the first path that fails, whose error is
  // kept.
  for (std::size_t i = 1; i < words.size(); ++i)
    if (!ResolvePath(_host, words[i], error)) return false;
  return true;
}

Interpreter::Outcome Interpreter::RunExpand(const Words& words, std::string& error) {
  if (!ResolvePaths(words, error)) return Outcome::Error;
  _actions->Expand(words[1]);
  return Outcome::Done;
}

Interpreter::Outcome Interpreter::RunCollapse(const Words& words, std::string& error) {
  if (!ResolvePaths(words, error)) return Outcome::Error;
  _actions->Collapse(words[1]);
  return Outcome::Done;
}

Interpreter::Outcome Interpreter::RunRemove(const Words& words, std::string& error) {
  // All paths are checked before any is used, so one wrong path among several leaves every branch
  // in place.
  if (!ResolvePaths(words, error)) return Outcome::Error;
  _actions->Remove(Words(words.begin() + 1, words.end()));
  return Outcome::Done;
}

Interpreter::Outcome Interpreter::RunSet(const Words& words, std::string& error) {
  const std::string& component = words[1];
  const std::string& name = words[2];
  if (!_host.GetPlm().Find(component)) {
    error = "unknown component " + Quoted(component) + " (a reference or instance id)";
    if (const std::string nearMiss = NearMiss(component, ComponentIds(_host)); !nearMiss.empty())
      error += "; did you mean " + Quoted(nearMiss) + "?";
    return Outcome::Error;
  }
  short value = 0;
  if (!ParseShort(words[3], value)) {
    error = "the value " + Quoted(words[3]) + " is no 16-bit integer (-32768 to 32767)";
    return Outcome::Error;
  }
  // The warning is decided before the Set, after which the name may be held. The two names that
  // the library writes never warn, and a warning does not stop the set.
  if (name != copynames::kIsViewToBeUpdated && name != copynames::kDuplicationStatus &&
      !_host.GetPlm().GetOperation().AnyHolds(name))
    WarnOfUnheldName(name);
  _actions->Set(component, name, value);
  return Outcome::Done;
}

// The host sets any name; a user more likely mistyped one. A script of many
// new names gets a line each, so the list is cut.
void Interpreter::WarnOfUnheldName(const std::string& name) {
  using copynames::kDuplicationStatus;
  using copynames::kIsViewToBeUpdated;
  const sim::Operation& operation = _host.GetPlm().GetOperation();
  // Two of the 16 places go to the fixed names, which are printed first; that leaves 14 for
  // others.
  constexpr std::size_t kShown = 16;
  _out << "warning: the operation holds " << Quoted(name)
       << " for no component; set all the same (known names: " << kIsViewToBeUpdated << ' '
       << kDuplicationStatus;
  std::size_t listed = 0;
  for (const std::string* held : operation.HeldNames()) {
    if (listed == kShown - 2) break;
    if (*held == kIsViewToBeUpdated || *held == kDuplicationStatus) continue;
    _out << ' ' << *held;
    ++listed;
  }
  // The fixed names are subtracted only when held, since only then are they among the held names.
  // With 20 held names, both fixed ones included, 14 are listed and 20 - 2 - 14 = 4 more are
  // reported; taking off 2 when neither is held would make the count too small, or wrap it below
  // zero.
  const std::size_t fixedHeld = (operation.AnyHolds(kIsViewToBeUpdated) ? 1u : 0u) +
                                (operation.AnyHolds(kDuplicationStatus) ? 1u : 0u);
  const std::size_t others = operation.HeldNames().size() - fixedHeld - listed;
  if (others > 0) _out << " and " << others << " more";
  _out << ")\n";
}

Interpreter::Outcome Interpreter::RunTree(const Words& /*words*/, std::string& /*error*/) {
  PrintTree(_host, _out, &_history);
  return Outcome::Done;
}

Interpreter::Outcome Interpreter::RunOp(const Words& /*words*/, std::string& /*error*/) {
  PrintOperation(_host, _out);
  return Outcome::Done;
}

Interpreter::Outcome Interpreter::RunDump(const Words& /*words*/, std::string& /*error*/) {
  PrintDump(_host, _out);
  return Outcome::Done;
}

Interpreter::Outcome Interpreter::RunWhy(const Words& words, std::string& error) {
  sim::Occurrence* occurrence = ResolvePath(_host, words[1], error);
  if (!occurrence) return Outcome::Error;
  PrintWhy(_host, *occurrence, &_history, _out);
  return Outcome::Done;
}

Interpreter::Outcome Interpreter::RunChildren(const Words& words, std::string& error) {
  sim::Occurrence* occurrence = ResolvePath(_host, words[1], error);
  if (!occurrence) return Outcome::Error;
  PrintChildren(*occurrence, _out);
  return Outcome::Done;
}

Interpreter::Outcome Interpreter::RunJournal(const Words& words, std::string& error) {
  sim::Journal& journal = _host.GetJournal();
  const std::string& what = words[1];
  if (what == "show") {
    // Without N all lines are shown; a larger N is cut to their number, which keeps the start
    // index below from wrapping: 10 lines and an N of 3 give indexes 7 to 9. N goes through
    // ParseShort, so 32767 is the largest accepted.
    std::size_t last = journal.Lines().size();
    if (words.size() == 3) {
      short number = 0;
      if (!ParseShort(words[2], number) || number < 0) {
        error = "journal show takes a count of lines, not " + Quoted(words[2]);
        return Outcome::Error;
      }
      last = std::min(last, static_cast<std::size_t>(number));
    }
    const auto& lines = journal.Lines();
    for (std::size_t i = lines.size() - last; i < lines.size(); ++i) _out << lines[i] << '\n';
    if (lines.empty())
      _out << (journal.On() ? "the journal is empty\n"
                            : "the journal is off and empty (journal on starts it)\n");
    return Outcome::Done;
  }
  // Only show takes a second word; "on 5" passes the table's limit of 2 words and is refused here.
  if (words.size() != 2 || (what != "on" && what != "off" && what != "clear")) {
    error = "journal takes on, off, show [N] or clear, not " + Quoted(what) +
            (words.size() == 3 ? " " + Quoted(words[2]) : "");
    return Outcome::Error;
  }
  if (what == "on") journal.Enable(sim::Journal::Calls);
  if (what == "off") journal.Disable();
  if (what == "clear") {
    // The order matters: unwritten lines reach the file before they are forgotten, and the counter
    // returns to 0 because the indexes start again. A counter left at the old count would skip as
    // many new lines.
    FlushJournal();
    journal.Clear();
    _journalWritten = 0;
  }
  _out << "journal " << (journal.On() ? "on" : "off") << ", " << journal.Lines().size()
       << (journal.Lines().size() == 1 ? " line\n" : " lines\n");
  return Outcome::Done;
}

Interpreter::Outcome Interpreter::RunHelp(const Words& words, std::string& error) {
  if (words.size() == 1) {
    _out << Help();
  } else if (const char* help = Help(words[1])) {
    _out << help;
  } else {
    error = "no command " + Quoted(words[1]) + "; type help for the commands";
    return Outcome::Error;
  }
  return Outcome::Done;
}

Interpreter::Outcome Interpreter::RunQuit(const Words& /*words*/, std::string& /*error*/) {
  // Nothing is shut down here; Run hands the value on to its caller.
  return Outcome::Quit;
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
