/*
 * Packs a whole text in a single deflate call, with no output loop, and reports zlib failures as
 * std::runtime_error.
 */
#include "Compress.h"

#include <zlib.h>

#include <stdexcept>

namespace tooltest {

std::string Gzip(const std::string& text) {
  z_stream z{};
  // 16 added to the window bits: the gzip wrapper.
  if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY) !=
      Z_OK)
    throw std::runtime_error("zlib does not start");
  // The bound depends on the stream's settings, so it is asked for only after deflateInit2; with
  // that much room one Z_FINISH call can complete.
  std::string packed(deflateBound(&z, static_cast<uLong>(text.size())), '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  z.avail_in = static_cast<uInt>(text.size());
  z.next_out = reinterpret_cast<Bytef*>(packed.data());
  z.avail_out = static_cast<uInt>(packed.size());
  const int status = deflate(&z, Z_FINISH);
  packed.resize(z.total_out);
  deflateEnd(&z);
  // Thrown only after deflateEnd, so that zlib's state is freed on failure too.
  if (status != Z_STREAM_END) throw std::runtime_error("zlib cannot pack the text");
  return packed;
}

}  // namespace tooltest
