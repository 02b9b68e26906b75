// Memory for what lives exactly as long as its host: the objects that the
// host keeps and the chains of their interface ties (not the ties, which
// real lifetimes may free one by one). Each allocation is a step of a
// pointer in a large block, and all the blocks go back at once with the
// host, so that a structure of a million objects costs neither a million
// heap blocks nor a million frees at teardown. Nothing allocated here is
// freed alone.
#ifndef SIM_CORE_ARENA_H
#define SIM_CORE_ARENA_H

#include <cstddef>
#include <memory>
#include <vector>

namespace sim {

class Arena {
 public:
  Arena() = default;
  Arena(const Arena&) = delete;
  Arena& operator=(const Arena&) = delete;

  // Room for size bytes at the alignment, a power of two no greater than
  // that of std::max_align_t.
  void* Allocate(std::size_t size, std::size_t alignment) {
    const std::size_t start = (_used + alignment - 1) & ~(alignment - 1);
    if (start + size > _size) return Grow(size);
    _used = start + size;
    return _block + start;
  }

 private:
  void* Grow(std::size_t size);

  std::vector<std::unique_ptr<std::max_align_t[]>> _blocks;
  unsigned char* _block = nullptr;
  std::size_t _size = 0;
  std::size_t _used = 0;
};

}  // namespace sim

#endif
