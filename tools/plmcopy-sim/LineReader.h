// Where commands come from: a script file, standard input, or a terminal
// with line editing and history.
#ifndef PLMCOPY_SIM_LINEREADER_H
#define PLMCOPY_SIM_LINEREADER_H

#include <istream>
#include <memory>
#include <string>

namespace plmsim {

class LineReader {
 public:
  virtual ~LineReader() = default;
  // The next line without its line feed; false at the end of input.
  virtual bool Next(std::string& line) = 0;
};

// Lines of a stream, read as they stand.
std::unique_ptr<LineReader> StreamLines(std::istream& in);
// Lines typed at the terminal, with line editing, history and the prompt.
std::unique_ptr<LineReader> TerminalLines(const char* prompt);

}  // namespace plmsim

#endif
