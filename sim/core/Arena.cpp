#include "sim/core/Arena.h"

#include <algorithm>

namespace sim {

namespace {
// Blocks grow with the host, from a small test's few kilobytes to 64 KiB:
// below the C library's threshold for a mapping of its own, so that blocks
// reuse what the structure file's reading gave back.
constexpr std::size_t kFirstBlock = 4096;
constexpr std::size_t kLargestBlock = std::size_t{64} << 10;
}  // namespace

void* Arena::Grow(std::size_t size) {
  const std::size_t next = std::min(kLargestBlock, std::max(kFirstBlock, 2 * _size));
  const std::size_t bytes = std::max(next, size);
  const std::size_t units = (bytes + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t);
  _blocks.emplace_back(new std::max_align_t[units]);
  _block = reinterpret_cast<unsigned char*>(_blocks.back().get());
  _size = units * sizeof(std::max_align_t);
  _used = size;
  return _block;
}

}  // namespace sim
