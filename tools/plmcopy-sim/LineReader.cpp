#include "LineReader.h"

#include <editline/readline.h>

#include <cstdio>
#include <cstdlib>

namespace plmsim {

namespace {

class Stream final : public LineReader {
 public:
  explicit Stream(std::istream& in) : _in(in) {}
  bool Next(std::string& line) override {
    if (!std::getline(_in, line)) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
  }

 private:
  std::istream& _in;
};

class Terminal final : public LineReader {
 public:
  explicit Terminal(const char* prompt) : _prompt(prompt) {}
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
  std::string _prompt;
};

}  // namespace

std::unique_ptr<LineReader> StreamLines(std::istream& in) { return std::make_unique<Stream>(in); }

std::unique_ptr<LineReader> TerminalLines(const char* prompt) {
  return std::make_unique<Terminal>(prompt);
}

}  // namespace plmsim
