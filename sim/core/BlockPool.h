// Memory for the small objects that the host makes and frees at the rate of
// the library's calls: interface ties (a tear-off at every cast),
// identificators and their chains. Blocks of one size are cut from slabs of
// 16 KiB; a freed block goes to the list of its size and the next object of
// that size takes it, without a trip through the allocator. The pool keeps
// its slabs until the process ends, so it holds as much as the host held at
// its peak.
//
// Under AddressSanitizer and under valgrind's memcheck the pool stands aside
// and every block is the allocator's, so that a use of a freed object is
// still their report. The host runs on one thread; so does the pool.
//
//   struct Small {
//     static void* operator new(std::size_t size) { return BlockPool::Take(size); }
//     static void operator delete(void* block, std::size_t size) { BlockPool::Give(block, size); }
//   };
#ifndef SIM_CORE_BLOCKPOOL_H
#define SIM_CORE_BLOCKPOOL_H

#include <cstddef>
#include <new>

#include "sim/core/Visibility.h"

namespace sim {

class BlockPool {
 public:
  // A block of at least size bytes, aligned to kAlignment: the pool serves
  // classes of no stricter alignment (a static_assert where each is served).
  static void* Take(std::size_t size) {
    const std::size_t index = (size - 1) / kAlignment;
    if (s_state == State::On && size - 1 < kLargest && s_free[index]) {
      FreeBlock* block = s_free[index];
      s_free[index] = block->next;
      return block;
    }
    return TakeSlowly(size);
  }
  // Gives back a block that Take gave for that size.
  static void Give(void* block, std::size_t size) noexcept {
    if (block && s_state == State::On && size - 1 < kLargest) {
      const std::size_t index = (size - 1) / kAlignment;
      s_free[index] = ::new (block) FreeBlock{s_free[index]};
      return;
    }
    GiveSlowly(block, size);
  }

  // Gives back a block that Take gave for grains steps of kAlignment, from
  // 1 to kLargest / kAlignment, as an evicted tombstone knows its steps.
  static void GiveGrains(void* block, std::size_t grains) noexcept {
    if (s_state == State::On) {
      s_free[grains - 1] = ::new (block) FreeBlock{s_free[grains - 1]};
      return;
    }
    GiveSlowly(block, grains * kAlignment);
  }

  // Sizes are served in steps of this.
  static constexpr std::size_t kAlignment = 16;
  // Larger blocks are the allocator's.
  static constexpr std::size_t kLargest = 256;

 private:
  struct FreeBlock {
    FreeBlock* next;
  };
  // Undecided until the first Take, which looks whether the pool must stand
  // aside; a block is given back only after a Take, so Give finds it decided.
  enum class State : unsigned char { Undecided, On, Off };

  static void* TakeSlowly(std::size_t size);
  static void GiveSlowly(void* block, std::size_t size) noexcept;

  // The host library's own, reached directly (hidden).
  SIM_HIDDEN static State s_state;
  SIM_HIDDEN static FreeBlock* s_free[kLargest / kAlignment];
};

}  // namespace sim

#endif
