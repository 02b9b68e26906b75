// Lines typed at the terminal without a line editor: the prompt, then a
// plain line of standard input, with the limits of a script's lines.
#include <cstdio>

#include "Descriptors.h"
#include "TerminalLines.h"

namespace plmsim {

namespace {

class PromptedLines final : public LineReader {
 public:
  explicit PromptedLines(const char* prompt)
      : _lines(DescriptorLines(kStandardInput)), _prompt(prompt) {}

  bool Next(std::string& line) override {
    std::fputs(_prompt.c_str(), stdout);
    std::fflush(stdout);
    if (_lines->Next(line)) return true;
    std::fputs("\n", stdout);  // the shell's prompt starts on a line of its own
    return false;
  }

  std::string Fault() const override { return _lines->Fault(); }

 private:
  std::unique_ptr<LineReader> _lines;
  std::string _prompt;
};

}  // namespace

std::unique_ptr<LineReader> TerminalLines(sim::Host& /*host*/, const char* prompt) {
  return std::make_unique<PromptedLines>(prompt);
}

}  // namespace plmsim
