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
namespace {

constexpr std::size_t kGrain = BlockPool::kAlignment;
constexpr std::size_t kClasses = BlockPool::kLargest / kGrain;
constexpr std::size_t kSlabBytes = std::size_t{16} * 1024;

struct FreeBlock {
  FreeBlock* next;
};

FreeBlock* g_free[kClasses];

// Off under AddressSanitizer, and under valgrind's memcheck, which preloads
// its allocator: both watch the allocator's blocks. Valgrind's other tools
// (callgrind counting instructions) see the pool as it runs everywhere else.
bool PoolOn() {
#if defined(SIM_POOL_UNDER_ASAN)
  return false;
#else
  static const bool on = [] {
    const char* preload = std::getenv("LD_PRELOAD");
    return !preload || !std::strstr(preload, "vgpreload_memcheck");
  }();
  return on;
#endif
}

// The class of a size, or kClasses for one the pool does not serve.
std::size_t ClassOf(std::size_t size) {
  if (size == 0 || size > BlockPool::kLargest || !PoolOn()) return kClasses;
  return (size - 1) / kGrain;
}

// Threads a new slab of the class's blocks onto its free list. Slabs stay
// until the process ends: their blocks are reused, never given back one by
// one.
FreeBlock* Refill(std::size_t index) {
  const std::size_t blockSize = (index + 1) * kGrain;
  const std::size_t count = kSlabBytes / blockSize;
  auto* slab = static_cast<unsigned char*>(::operator new(count* blockSize));
  FreeBlock* first = nullptr;
  for (std::size_t i = count; i-- > 0;) first = ::new (slab + i * blockSize) FreeBlock{first};
  return first;
}

}  // namespace

void* BlockPool::Take(std::size_t size) {
  const std::size_t index = ClassOf(size);
  if (index == kClasses) return ::operator new(size);
  FreeBlock* block = g_free[index];
  if (!block) block = Refill(index);
  g_free[index] = block->next;
  return block;
}

void BlockPool::Give(void* block, std::size_t size) noexcept {
  if (!block) return;
  const std::size_t index = ClassOf(size);
  if (index == kClasses) {
    ::operator delete(block);
    return;
  }
  g_free[index] = ::new (block) FreeBlock{g_free[index]};
}

}  // namespace sim
