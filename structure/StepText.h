// Checks of a STEP file's text that come before the parser, for what the
// parser does not withstand: it keeps entity numbers in an int and, given a
// larger one, wraps it and dereferences an entity that is not there.
#ifndef PLMCOPY_STRUCTURE_STEPTEXT_H
#define PLMCOPY_STRUCTURE_STEPTEXT_H

#include <string>

namespace structure {

// The largest entity number (#N) that the parser holds.
constexpr long long kMaxStepEntityNumber = 2147483647;

// False, with error as "LINE: what", when a '#' anywhere in the text is
// followed by a number larger than kMaxStepEntityNumber.
bool CheckStepEntityNumbers(const std::string& text, std::string& error);

}  // namespace structure

#endif
