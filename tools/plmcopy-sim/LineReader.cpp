/*
 * Splits what a file descriptor delivers into lines through a 64 KiB buffer. Next moves the unread
 * bytes between _start and _end into the line and refills the buffer until a line feed turns up,
 * then Finish trims the line. Input that fails or holds too long a line leaves the reason in
 * _fault.
 */
#include "LineReader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "Platform.h"
#include "structure/StructureLoad.h"

namespace plmsim {

namespace {

class Descriptor final : public LineReader {
 public:
  explicit Descriptor(int fd) : _fd(fd) {}

  bool Next(std::string& line) override {
    line.clear();
    for (;;) {
      const char* const begin = _buffer + _start;
      const char* const end = _buffer + _end;
      const char* const feed = std::find(begin, end, '\n');
      const std::size_t taken = static_cast<std::size_t>(feed - begin);
      // Checked before the append, so the line never grows past the limit, however many refills it
      // spans.
      if (line.size() + taken > kMaxLineBytes) {
        _fault = "a line longer than the limit of " + std::to_string(kMaxLineBytes >> 20) +
                 " MiB for a line of commands";
        return false;
      }
      line.append(begin, taken);
      if (feed != end) {
        // With "ab\ncd" in the buffer, taken is 2 and _start moves by 3, past the line feed to
        // "c".
        _start += taken + 1;
        return Finish(line);
      }
      _start = _end = 0;
      if (_ended) return false;
      const std::ptrdiff_t read = ReadSome(_fd, _buffer, sizeof _buffer);
      if (read < 0) {
        _fault = std::string("cannot read: ") + std::strerror(errno);
        return false;
      }
      // Input of "a\n" gives one line, not an empty second one, as nothing is gathered when the
      // end is read.
      if (read == 0) {
        _ended = true;
        // The last line may lack its line feed.
        return line.empty() ? false : Finish(line);
      }
      _end = static_cast<std::size_t>(read);
      // True for the first read alone: later either _first is false or the line already holds
      // bytes.
      if (_first && line.empty()) {
        // The first bytes of the input: no command is taken from UTF-16.
        const std::string utf16 = structure::Utf16Fault(
            std::string_view(_buffer, std::min<std::size_t>(_end, 2)), "the script");
        if (!utf16.empty()) {
          _fault = utf16;
          return false;
        }
      }
    }
  }

  std::string Fault() const override { return _fault; }

 private:
  bool Finish(std::string& line) {
    if (_first && line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);
    _first = false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
  }

  int _fd;
  char _buffer[1 << 16];
  std::size_t _start = 0;
  std::size_t _end = 0;
  bool _ended = false;
  bool _first = true;
  std::string _fault;
};

}  // namespace

std::unique_ptr<LineReader> DescriptorLines(int fd) { return std::make_unique<Descriptor>(fd); }

}  // namespace plmsim
