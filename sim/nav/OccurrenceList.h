// The occurrences of a navigator object, in order: the first one in place,
// as most references have one occurrence. A test may put null entries in it.
#ifndef SIM_NAV_OCCURRENCELIST_H
#define SIM_NAV_OCCURRENCELIST_H

#include "detail/SmallVector.h"

namespace sim {

class Occurrence;

using OccurrenceList = host_detail::SmallVector<Occurrence*, 1>;

}  // namespace sim

#endif
