#include "sim/core/BlockPool.h"

#include <cstdlib>
#include <cstring>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define SIM_POOL_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SIM_POOL_UNDER_ASAN 1
#endif
#endif

namespace sim {

BlockPool::State BlockPool::s_state = BlockPool::State::Undecided;
BlockPool::FreeBlock* BlockPool::s_free[BlockPool::kLargest / BlockPool::kAlignment];

namespace {

constexpr std::size_t kSlabBytes = std::size_t{16} * 1024;

// Off under AddressSanitizer, and under valgrind's memcheck, which preloads
// its allocator: both watch the allocator's blocks. Valgrind's other tools
// (callgrind counting instructions) see the pool as it runs everywhere else.
bool PoolWanted() {
#if defined(SIM_POOL_UNDER_ASAN)
  return false;
#else
  const char* preload = std::getenv("LD_PRELOAD");
  return !preload || !std::strstr(preload, "vgpreload_memcheck");
#endif
}

}  // namespace

// A new slab of the class's blocks threaded onto its free list when the list
// is empty. Slabs stay until the process ends: their blocks are reused, never
// given back one by one.
void* BlockPool::TakeSlowly(std::size_t size) {
  if (s_state == State::Undecided) s_state = PoolWanted() ? State::On : State::Off;
  if (s_state == State::Off || size == 0 || size > kLargest) return ::operator new(size);
  const std::size_t index = (size - 1) / kAlignment;
  if (!s_free[index]) {
    const std::size_t blockSize = (index + 1) * kAlignment;
    const std::size_t count = kSlabBytes / blockSize;
    auto* slab = static_cast<unsigned char*>(::operator new(count* blockSize));
    FreeBlock* first = nullptr;
    for (std::size_t i = count; i-- > 0;) first = ::new (slab + i * blockSize) FreeBlock{first};
    s_free[index] = first;
  }
  FreeBlock* block = s_free[index];
  s_free[index] = block->next;
  return block;
}

void BlockPool::GiveSlowly(void* block, std::size_t) noexcept { ::operator delete(block); }

}  // namespace sim
