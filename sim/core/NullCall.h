// Host calls that a test can make give back null, on one object or
// host-wide, from the list of NullCalls.def.
#ifndef SIM_CORE_NULLCALL_H
#define SIM_CORE_NULLCALL_H

namespace sim {

enum class NullCall : unsigned {
#define SIM_NULL_CALL(call) call,
#include "sim/core/NullCalls.def"
#undef SIM_NULL_CALL
  Count
};

inline unsigned Bit(NullCall call) { return 1u << static_cast<unsigned>(call); }

// The call's name, such as "GetFather".
inline const char* NullCallName(NullCall call) {
  static const char* const kNames[] = {
#define SIM_NULL_CALL(call) #call,
#include "sim/core/NullCalls.def"
#undef SIM_NULL_CALL
  };
  return call < NullCall::Count ? kNames[static_cast<unsigned>(call)] : "no call";
}

}  // namespace sim

#endif
