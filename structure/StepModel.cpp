// Reading one STEP file's product structure: the exchange structure's reader
// builds the instances that the structure needs and passes every other; the
// plain form is made of the compact one.
#include "structure/StepModel.h"

#include "structure/step/StepContentBuilder.h"
#include "structure/step/StepReader.h"

namespace structure {

bool ReadStepContent(std::istream& in, step::StepContent& content, std::string& error) {
  step::StepContentBuilder builder;
  return step::ReadExchangeStructure(in, builder, error) && builder.Finish(content, error);
}

bool ReadStepContent(std::istream& in, const std::string& /*source*/, StepFileContent& content,
                     std::string& error) {
  step::StepContentBuilder builder;
  return step::ReadExchangeStructure(in, builder, error) && builder.Finish(content, error);
}

}  // namespace structure
