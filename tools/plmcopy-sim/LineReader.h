// Where commands come from: a script file, standard input, or a terminal
// with line editing and history.
#ifndef PLMCOPY_SIM_LINEREADER_H
#define PLMCOPY_SIM_LINEREADER_H

#include <cstddef>
#include <memory>
#include <string>

namespace sim {
class Host;
}

namespace plmsim {

// A line of a script longer than this is an error: a line without end
// (a device, a file of one endless line) must not take memory without bound.
constexpr std::size_t kMaxLineBytes = std::size_t{1} << 20;

class LineReader {
 public:
  virtual ~LineReader() = default;
  // The next line without its line feed; false at the end of input, or
  // when the input fails (Fault says why).
  virtual bool Next(std::string& line) = 0;
  // Why the last Next gave no line: empty at the end of input.
  virtual std::string Fault() const { return {}; }
};

// Lines of the open file descriptor fd (a script, or standard input), with
// a byte-order mark at the start skipped; a read error or a line over
// kMaxLineBytes ends the input with a fault.
std::unique_ptr<LineReader> DescriptorLines(int fd);
// Lines typed at the terminal after the prompt: with line editing,
// completion from the host's state and history where the simulator is built
// with its line editor (EditedLines.cpp), plain lines otherwise
// (PromptedLines.cpp).
std::unique_ptr<LineReader> TerminalLines(sim::Host& host, const char* prompt);

}  // namespace plmsim

#endif
