// The oracle of the STEP reader: one STEP file's product structure as Open
// CASCADE's parser reads it, into the same StepFileContent as our reader
// fills, so that the two can be compared field by field. For the tests,
// the differential fuzz target and the benchmark only; no program links it.
#ifndef TESTS_STEP_ORACLE_OCCTSTEPCONTENT_H
#define TESTS_STEP_ORACLE_OCCTSTEPCONTENT_H

#include <istream>
#include <string>

#include "structure/StepModel.h"

namespace plmoracle {

// Parses in with Open CASCADE, which prints nothing meanwhile. On failure,
// error says what its parser reports, with the line where it names one.
bool ReadStepContentWithOcct(std::istream& in, const std::string& source,
                             structure::StepFileContent& content, std::string& error);

}  // namespace plmoracle

#endif
