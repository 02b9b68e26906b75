/*
 * Splits input into lines by reading blocks of bytes, from a file descriptor or an istream.
 * BlockLines holds the buffer and the line rules; its two subclasses supply ReadBlock, which Next
 * calls when the buffer holds no further line feed. The factory functions choose the subclass and
 * decide whether the reader closes the descriptor. After Next returns false, Fault is empty for
 * the end of input and otherwise holds the reason.
 */
#include "LineReader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "Descriptors.h"
#include "structure/StructureLoad.h"

namespace plmsim {

namespace {

// The rules of a line, over blocks of bytes that the source reads.
class BlockLines : public LineReader {
 public:
  bool Next(std::string& line) override {
    line.clear();
    for (;;) {
      const char* const begin = _buffer + _start;
      const char* const end = _buffer + _end;
      const char* const feed = std::find(begin, end, '\n');
      const std::size_t taken = static_cast<std::size_t>(feed - begin);
      // Checked before the append, so the line never grows past the limit even when its feed is
      // many blocks away. The shift by 20 turns 1048576 bytes into the 1 of the message.
      if (line.size() + taken > kMaxLineBytes) {
        _fault = "a line longer than the limit of " + std::to_string(kMaxLineBytes >> 20) +
                 " MiB for a line of commands";
        return false;
      }
      line.append(begin, taken);
      if (feed != end) {
        _start += taken + 1;
        return Finish(line);
      }
      // The whole buffer has been copied into line by now, so the next block may overwrite it; a
      // line of 100000 bytes is gathered from two or more blocks of up to 65536.
      _start = _end = 0;
      if (_ended) return false;
      const std::ptrdiff_t read = ReadBlock(_buffer, sizeof _buffer, _fault);
      if (read < 0) return false;
      if (read == 0) {
        _ended = true;
        // The last line may lack its line feed.
        return line.empty() ? false : Finish(line);
      }
      _end = static_cast<std::size_t>(read);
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

 protected:
  // Up to size bytes: how many, 0 at the end, -1 with fault set.
  virtual std::ptrdiff_t ReadBlock(char* buffer, std::size_t size, std::string& fault) = 0;

 private:
  bool Finish(std::string& line) {
    if (_first && line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);
    _first = false;
    // Drops one carriage return only; another before it stays in the line.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
  }

  char _buffer[1 << 16];
  std::size_t _start = 0;
  std::size_t _end = 0;
  bool _ended = false;
  bool _first = true;
  std::string _fault;
};

class Descriptor final : public BlockLines {
 public:
  Descriptor(int fd, bool owned) : _fd(fd), _owned(owned) {}
  ~Descriptor() override {
    if (_owned) CloseDescriptor(_fd);
  }
  // A copy would close an owned descriptor a second time.
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

 private:
  std::ptrdiff_t ReadBlock(char* buffer, std::size_t size, std::string& fault) override {
    const std::ptrdiff_t read = ReadSome(_fd, buffer, size);
    if (read < 0) fault = std::string("cannot read: ") + std::strerror(errno);
    return read;
  }

  int _fd;
  bool _owned;
};

class Stream final : public BlockLines {
 public:
  explicit Stream(std::istream& stream) : _stream(stream) {}

 private:
  std::ptrdiff_t ReadBlock(char* buffer, std::size_t size, std::string& fault) override {
    _stream.read(buffer, static_cast<std::streamsize>(size));
    // A short last block sets eofbit and failbit but not badbit, so its bytes still count; the
    // read after it gives 0, the end.
    if (_stream.bad()) {
      fault = "cannot read";
      return -1;
    }
    return static_cast<std::ptrdiff_t>(_stream.gcount());
  }

  std::istream& _stream;
};

}  // namespace

std::unique_ptr<LineReader> DescriptorLines(int fd) {
  return std::make_unique<Descriptor>(fd, false);
}

std::unique_ptr<LineReader> ScriptLines(const std::string& path, std::string& error) {
  const int fd = OpenForReading(path);
  if (fd < 0) {
    error = path + ": cannot open the script: " + std::strerror(errno);
    return nullptr;
  }
  return std::make_unique<Descriptor>(fd, true);
}

std::unique_ptr<LineReader> StreamLines(std::istream& stream) {
  return std::make_unique<Stream>(stream);
}

}  // namespace plmsim
