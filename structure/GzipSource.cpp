/*
 * Unpacks gzip data on demand from another stream buffer. Each Read points zlib at the caller's
 * buffer and loops, refilling the input block whenever zlib has used it up, until the buffer is
 * full or the data ends. The zlib state and the unused input persist between calls, so a member
 * may span many of them. The end and every fault set _done, after which Read gives 0.
 */
#include "structure/GzipSource.h"

#include <zlib.h>

#include <climits>

namespace structure {

namespace {

constexpr std::size_t kInputBytes = std::size_t{1} << 16;
// zlib counts in unsigned int.
constexpr std::size_t kMostAtOnce = UINT_MAX;

}  // namespace

// initialised tells the destructor whether inflateEnd is owed, as zlib is started only by the
// first Read that asks for bytes.
struct GzipSource::Stream {
  z_stream z{};
  bool initialised = false;
};

GzipSource::GzipSource(std::streambuf& compressed)
    : _compressed(compressed), _stream(std::make_unique<Stream>()), _input(kInputBytes) {}

GzipSource::~GzipSource() {
  if (_stream->initialised) inflateEnd(&_stream->z);
}

long long GzipSource::Read(char* buffer, std::size_t size, std::string& fault) {
  if (_done || size == 0) return 0;
  z_stream& z = _stream->z;
  if (!_stream->initialised) {
    // 16 added to the window bits: the gzip wrapper, checked with its CRC.
    if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK) {
      fault = "cannot unpack: zlib does not start";
      _done = true;
      return -1;
    }
    _stream->initialised = true;
  }
  z.next_out = reinterpret_cast<Bytef*>(buffer);
  z.avail_out = static_cast<uInt>(size < kMostAtOnce ? size : kMostAtOnce);
  while (z.avail_out > 0) {
    if (z.avail_in == 0 && !_inputEnded) {
      const std::streamsize read =
          _compressed.sgetn(_input.data(), static_cast<std::streamsize>(_input.size()));
      if (read <= 0) _inputEnded = true;
      z.next_in = reinterpret_cast<Bytef*>(_input.data());
      z.avail_in = read > 0 ? static_cast<uInt>(read) : 0;
    }
    const uInt before = z.avail_out;
    const int status = inflate(&z, Z_NO_FLUSH);
    if (status == Z_STREAM_END) {
      // Another member may follow; anything else after one is a fault,
      // which the next member's header check tells.
      if (z.avail_in == 0 && !_inputEnded) {
        // sgetc looks at the next byte without taking it, so a member that ends exactly with the
        // input block is told from one with another behind it.
        const int next = _compressed.sgetc();
        if (next == std::char_traits<char>::eof()) _inputEnded = true;
      }
      if (z.avail_in == 0 && _inputEnded) {
        _done = true;
        break;
      }
      // The reset keeps next_in and avail_in, so the next member starts at the byte where this one
      // ended.
      inflateReset(&z);
      continue;
    }
    // Z_BUF_ERROR only means that no progress was possible this time; more input or the check
    // below settles it.
    if (status != Z_OK && status != Z_BUF_ERROR) {
      fault = std::string("not valid gzip data: ") + (z.msg ? z.msg : "zlib cannot unpack it");
      _done = true;
      return -1;
    }
    // Without this test, data that ends inside a member would keep the loop turning for ever.
    if (z.avail_out == before && z.avail_in == 0 && _inputEnded) {
      fault = "the gzip data is cut short";
      _done = true;
      return -1;
    }
  }
  return static_cast<long long>(size < kMostAtOnce ? size : kMostAtOnce) - z.avail_out;
}

}  // namespace structure
