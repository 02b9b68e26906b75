#include "Interpreter.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <limits>
#include <vector>

#include "Printers.h"
#include "sim/Host.h"
#include "sim/io/ShownText.h"
#include "sim/plm/Plm.h"

namespace plmsim {

namespace {

using sim::io::Quoted;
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
  bool acts;  // changes the host's state
};

constexpr std::size_t kAny = std::numeric_limits<std::size_t>::max();

const Command kCommands[] = {
    {"expand", 1, 1, "PATH", true},
    {"collapse", 1, 1, "PATH", true},
    {"remove", 1, kAny, "PATH [PATH ...]", true},
    {"set", 3, 3, "COMPONENT ATTR VALUE", true},
    {"tree", 0, 0, "", false},
    {"op", 0, 0, "", false},
    {"dump", 0, 0, "", false},
    {"help", 0, 0, "", false},
    {"quit", 0, 0, "", false},
};

const Command* FindCommand(const std::string& name) {
  for (const Command& command : kCommands)
    if (name == command.name) return &command;
  return nullptr;
}

}  // namespace

Interpreter::Outcome Interpreter::Run(const std::string& line, std::string& error) {
  Words words;
  if (!Split(line, words, error)) return Outcome::Error;
  if (words.empty()) return Outcome::Done;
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
  // Every argument is checked before the host acts: the host's own entry
  // points end the process on a path or component that it does not know.
  if (name == "expand" || name == "collapse" || name == "remove") {
    for (std::size_t i = 1; i < words.size(); ++i)
      if (!_host.Find(words[i])) {
        error =
            "no built occurrence at " + Quoted(words[i]) +
            " (a path is the root's id and instance ids joined by '/'; expand the father first)";
        return Outcome::Error;
      }
    if (name == "expand") _host.Expand(words[1]);
    if (name == "collapse") _host.Collapse(words[1]);
    if (name == "remove") _host.Remove(Words(words.begin() + 1, words.end()));
  } else if (name == "set") {
    short value = 0;
    if (!_host.GetPlm().Find(words[1])) {
      error = "unknown component " + Quoted(words[1]) + " (a reference or instance id)";
      return Outcome::Error;
    }
    if (!ParseShort(words[3], value)) {
      error = "the value " + Quoted(words[3]) + " is no 16-bit integer (-32768 to 32767)";
      return Outcome::Error;
    }
    _host.SetAttribute(words[1], words[2], value);
  } else if (name == "tree") {
    PrintTree(_host, _out);
  } else if (name == "op") {
    PrintOperation(_host, _out);
  } else if (name == "dump") {
    PrintDump(_host, _out);
  } else if (name == "help") {
    _out << Help();
  } else {
    return Outcome::Quit;
  }
  if (command->acts && _summaries) PrintSummary(_host, _out);
  _out.flush();
  return Outcome::Done;
}

const char* Interpreter::Help() {
  return "commands:\n"
         "  expand PATH               expand the occurrence in the copy navigator\n"
         "  collapse PATH             collapse it\n"
         "  remove PATH [PATH ...]    remove the branches from the copy\n"
         "  set COMPONENT ATTR VALUE  the operation sets an attribute (16-bit VALUE)\n"
         "  tree                      the navigator: [-] expanded, [+] collapsed, op: pair in\n"
         "                            the operation, then the texts of its navigator object\n"
         "  op                        the operation's pairs and attributes\n"
         "  dump                      the whole state as JSON\n"
         "  help, quit                this text; end the session\n"
         "A PATH is the root reference's id and instance ids joined by '/', such as\n"
         "Bicycle/Wheel.1/Rim.1. A word that starts with '#' starts a comment.\n";
}

}  // namespace plmsim
