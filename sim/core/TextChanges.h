// The count of every change of the host's texts (QUVString): each one
// made, assigned or freed counts one.
//
// The rule: while the count stays the same, a host text found where one
// lay before is that same text, as nothing can have made, changed or freed
// one in between. The host's names (Names.h) so know a string that gives a
// name again by where it lies, without comparing its bytes.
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
  // The host library's own, reached directly (hidden).
  SIM_HIDDEN static std::uint64_t s_count;
};

}  // namespace sim

#endif
