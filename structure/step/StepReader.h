// The reader of an ISO 10303-21 exchange structure: the header section and
// the data sections, simple and complex instances and their parameters, read
// through in one pass without recursion. Every instance is checked against
// the grammar; those of the types that StepEntityRules names are handed to
// the builder, every other one is passed once its end is found.
#ifndef STRUCTURE_STEP_STEPREADER_H
#define STRUCTURE_STEP_STEPREADER_H

#include <cstddef>
#include <istream>
#include <string>

#include "structure/step/StepContentBuilder.h"
#include "structure/step/StepLexer.h"

namespace structure::step {

// False with error "LINE: what" at the first fault of the text or of an
// instance that the builder refuses.
// blockBytes: what StepLexer reads at a time.
bool ReadExchangeStructure(std::istream& in, StepContentBuilder& builder, std::string& error,
                           std::size_t blockBytes = kStepBlockBytes);

}  // namespace structure::step

#endif
