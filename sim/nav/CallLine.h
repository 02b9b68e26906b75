// The journal's line of a host call of the navigator or the frame, built
// apart from the call (cold): the calls come at every occurrence of a push,
// the lines only when a test turns the journal on.
//
//   if (journal.On()) RecordCall(journal, *this, "IsExpanded", expanded, object);
//
// gives "TreeView(Copy).IsExpanded(Occ(Bike)) -> 1"; NoResult leaves out
// the arrow.
#ifndef SIM_NAV_CALLLINE_H
#define SIM_NAV_CALLLINE_H

#include <cstddef>
#include <string>

#include "sim/core/HostObject.h"
#include "sim/core/Journal.h"

namespace sim {

struct NoResult {};

namespace call_line {

inline std::string Text(NoResult) { return {}; }
inline std::string Text(const char* text) { return text; }
inline std::string Text(int value) { return std::to_string(value); }
inline std::string Text(std::size_t value) { return std::to_string(value); }
inline std::string Text(QUVBaseUnknown* object) { return LabelOf(object); }

}  // namespace call_line

template <class Result, class... Arguments>
[[gnu::noinline, gnu::cold]] void RecordCall(Journal& journal, const HostObject& receiver,
                                             const char* method, Result result,
                                             Arguments... arguments) {
  journal.Record(receiver.Label(), method, {call_line::Text(arguments)...},
                 call_line::Text(result));
}

}  // namespace sim

#endif
