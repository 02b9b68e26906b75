/*
 * Serves a byte source as a stream buffer through one reusable block. underflow, xsgetn and Peek
 * all go through Fill, which alone reads the source, counts the bytes received, applies the limit
 * and tells the watcher. Once _ended is set Fill reads no more, but bytes already in the block are
 * still handed out.
 */
#include "structure/InputBuffer.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace structure {

namespace {

// Large enough that a reader's block costs one read of the system.
constexpr std::size_t kBlockBytes = std::size_t{1} << 16;

}  // namespace

long long TextSource::Read(char* buffer, std::size_t size, std::string& /*fault*/) {
  const std::size_t count = std::min(size, _text.size());
  std::memcpy(buffer, _text.data(), count);
  _text.remove_prefix(count);
  return static_cast<long long>(count);
}

// The get area starts empty, so the first access goes to Fill.
InputBuffer::InputBuffer(ByteSource& source) : _source(source), _block(kBlockBytes) {
  setg(_block.data(), _block.data(), _block.data());
}

void InputBuffer::Fill(std::size_t count) {
  std::size_t unread = static_cast<std::size_t>(egptr() - gptr());
  if (unread >= count || _ended) return;
  // The unread bytes move to the front; the block grows only for a peek
  // larger than itself.
  std::memmove(_block.data(), gptr(), unread);
  if (_block.size() < count) _block.resize(count);
  while (unread < count && !_ended) {
    // Each read asks for all the free room, not just count: a Peek of 2 bytes may bring in 64 KiB.
    const long long read = _source.Read(_block.data() + unread, _block.size() - unread, _fault);
    if (read <= 0) {
      _ended = true;
      break;
    }
    auto taken = static_cast<std::uint64_t>(read);
    // _received never exceeds _limit, so the subtraction cannot wrap. With a limit of 100 and 90
    // received, a read of 30 keeps 10 and sets _overLimit. A read that lands exactly on the limit
    // does not; only a further byte does.
    if (taken > _limit - _received) {
      taken = _limit - _received;
      _overLimit = true;
      _ended = true;
    }
    _received += taken;
    unread += static_cast<std::size_t>(taken);
    if (_watcher && !_watcher(_received)) {
      _stopped = true;
      _ended = true;
    }
  }
  // The pointers are set afresh because the bytes moved and resize may have replaced the storage;
  // a view from an earlier Peek does not survive this.
  setg(_block.data(), _block.data(), _block.data() + unread);
}

void InputBuffer::SetWatcher(std::function<bool(std::uint64_t received)> watcher) {
  _watcher = std::move(watcher);
  if (_watcher && !_watcher(_received)) {
    _stopped = true;
    _ended = true;
  }
}

std::string_view InputBuffer::Peek(std::size_t count) {
  Fill(count);
  return {gptr(), std::min(count, static_cast<std::size_t>(egptr() - gptr()))};
}

void InputBuffer::SetLimit(std::uint64_t bytes) {
  _limit = bytes;
  if (_received <= bytes) return;
  // More is in the block already than the limit lets through.
  _overLimit = true;
  _ended = true;
  const std::uint64_t excess = _received - bytes;
  const auto unread = static_cast<std::uint64_t>(egptr() - gptr());
  // The excess is cut from the end of the unread bytes. With 300 received, all unread, and a limit
  // of 256, the last 44 go; if only 20 were unread, just those 20 can still be withheld.
  setg(eback(), gptr(), egptr() - static_cast<std::ptrdiff_t>(std::min(excess, unread)));
  _received = bytes;
}

InputBuffer::int_type InputBuffer::underflow() {
  if (gptr() == egptr()) Fill(1);
  return gptr() == egptr() ? traits_type::eof() : traits_type::to_int_type(*gptr());
}

// Copies block by block until count is met; a short result means that the stream has ended.
std::streamsize InputBuffer::xsgetn(char* out, std::streamsize count) {
  std::streamsize copied = 0;
  while (copied < count) {
    if (gptr() == egptr()) Fill(1);
    const std::streamsize available = egptr() - gptr();
    if (available == 0) break;
    const std::streamsize step = std::min(available, count - copied);
    std::memcpy(out + copied, gptr(), static_cast<std::size_t>(step));
    gbump(static_cast<int>(step));
    copied += step;
  }
  return copied;
}

}  // namespace structure
