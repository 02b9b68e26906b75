// Lines of commands, read by the same rules wherever they come from: a
// script file, standard input, a stream, or (plmcopy-sim's TerminalLines.h)
// the terminal.
#ifndef PLMCOPY_SESSION_LINEREADER_H
#define PLMCOPY_SESSION_LINEREADER_H

#include <cstddef>
#include <istream>
#include <memory>
#include <string>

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
// a byte-order mark at the start skipped, UTF-16 refused and a carriage
// return before the line feed dropped; a read error or a line over
// kMaxLineBytes ends the input with a fault.
std::unique_ptr<LineReader> DescriptorLines(int fd);

// The same of the script at path, which the reader opens and closes; null
// with error set ("PATH: cannot open the script: REASON") when it cannot be
// opened.
std::unique_ptr<LineReader> ScriptLines(const std::string& path, std::string& error);

// The same of the stream's bytes, which must outlive the reader.
std::unique_ptr<LineReader> StreamLines(std::istream& stream);

}  // namespace plmsim

#endif
