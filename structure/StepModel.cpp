// Reading one STEP file's product structure: the exchange structure's reader
// builds the instances that the structure needs and passes every other.
#include "structure/StepModel.h"

#include <utility>

#include "structure/step/StepContentBuilder.h"
#include "structure/step/StepReader.h"

namespace structure {

bool ReadStepContent(std::istream& in, const std::string& /*source*/, StepFileContent& content,
                     std::string& error) {
  step::StepContentBuilder builder;
  StepFileContent read;
  if (!step::ReadExchangeStructure(in, builder, error) || !builder.Finish(read, error))
    return false;
  content = std::move(read);
  return true;
}

}  // namespace structure
