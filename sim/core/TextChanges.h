// The count of every change of the host's texts (QUVString): one made,
// assigned or freed. While the count stays the same, a text found where one
// lay before is that same text: nothing can have replaced it there. The
// operation so knows the library's attribute names, which it passes again
// and again from the same strings, by where they lie, without comparing
// their bytes at every call.
#ifndef SIM_CORE_TEXTCHANGES_H
#define SIM_CORE_TEXTCHANGES_H

#include <cstdint>

#include "sim/core/Visibility.h"

namespace sim {

class TextChanges {
 public:
  static std::uint64_t Count() { return s_count; }
  // Strings.cpp, at every making, assignment and freeing of a text.
  static void Note() { ++s_count; }

 private:
  // The host library's own: hidden, so that a count or a read is one
  // instruction, without a load of its address.
  SIM_HIDDEN static std::uint64_t s_count;
};

}  // namespace sim

#endif
