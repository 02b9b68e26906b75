// The bytes of a source as a stream buffer that a reader takes in blocks,
// whose first bytes can be looked at before anyone reads them, and which
// hands on no more than a limit.
//
//   InputBuffer buffer(source);
//   const std::string_view head = buffer.Peek(256);  // still there to read
//   buffer.SetLimit(std::uint64_t{1} << 30);
//   std::istream in(&buffer);
//   ... read in ...
//   if (buffer.OverLimit()) ...   // in ended at the limit; the source held more
//   if (!buffer.Fault().empty()) ...  // in ended at a read error
#ifndef STRUCTURE_INPUTBUFFER_H
#define STRUCTURE_INPUTBUFFER_H

#include <cstddef>
#include <cstdint>
#include <functional>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

namespace structure {

// Where the bytes come from.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Up to size bytes into buffer: how many, 0 at the end; -1 with fault set
  // when the source cannot give more.
  virtual long long Read(char* buffer, std::size_t size, std::string& fault) = 0;
};

// Text already in memory.
class TextSource : public ByteSource {
 public:
  explicit TextSource(std::string_view text) : _text(text) {}
  long long Read(char* buffer, std::size_t size, std::string& fault) override;

 private:
  std::string_view _text;
};

class InputBuffer : public std::streambuf {
 public:
  static constexpr std::uint64_t kNoLimit = UINT64_MAX;

  explicit InputBuffer(ByteSource& source);

  // The next count bytes, fewer where the source ends or fails sooner;
  // reading them still gives them.
  std::string_view Peek(std::size_t count);

  // Hands on at most bytes in all; at the limit the stream ends, and
  // OverLimit tells whether the source held more.
  void SetLimit(std::uint64_t bytes);
  bool OverLimit() const { return _overLimit; }

  // Why the source stopped before its end; empty when it did not.
  const std::string& Fault() const { return _fault; }

  // Told the bytes taken from the source so far at once and after each
  // further read of it; the stream ends where it gives false, and Stopped
  // tells so.
  void SetWatcher(std::function<bool(std::uint64_t received)> watcher);
  bool Stopped() const { return _stopped; }

 protected:
  int_type underflow() override;
  std::streamsize xsgetn(char* out, std::streamsize count) override;

 private:
  // Reads from the source until count bytes are unread in the block, or the
  // source ends.
  void Fill(std::size_t count);

  ByteSource& _source;
  std::vector<char> _block;
  std::uint64_t _received = 0;  // bytes taken from the source into the block
  std::uint64_t _limit = kNoLimit;
  bool _ended = false;  // the source gives no more, or the limit is reached
  bool _overLimit = false;
  bool _stopped = false;
  std::string _fault;
  std::function<bool(std::uint64_t)> _watcher;
};

}  // namespace structure

#endif
