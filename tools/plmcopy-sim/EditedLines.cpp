// Lines typed at the terminal through the line editor: completion from the
// host's state, history kept between sessions, Ctrl-C clearing the line.
#include <editline/readline.h>

#include <cstdio>
#include <cstdlib>

#include "TerminalLines.h"
#include "TerminalSetup.h"

namespace plmsim {

namespace {

class EditedLines final : public LineReader {
 public:
  EditedLines(sim::Host& host, const char* prompt) : _setup(host), _prompt(prompt) {}

  bool Next(std::string& line) override {
    char* read = readline(_prompt.c_str());
    if (!read) {
      std::fputs("\n", stdout);  // the shell's prompt starts on a line of its own
      return false;
    }
    line = read;
    std::free(read);
    if (line.find_first_not_of(" \t") != std::string::npos) add_history(line.c_str());
    return true;
  }

 private:
  const TerminalSetup _setup;  // writes the history back when the session ends
  std::string _prompt;
};

}  // namespace

std::unique_ptr<LineReader> TerminalLines(sim::Host& host, const char* prompt) {
  return std::make_unique<EditedLines>(host, prompt);
}

}  // namespace plmsim
