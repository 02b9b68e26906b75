// One STEP file's product structure as plain data: its product definitions
// and its next assembly usage occurrences, in the file's order.
#ifndef STRUCTURE_STEPMODEL_H
#define STRUCTURE_STEPMODEL_H

#include <cstddef>
#include <istream>
#include <string>
#include <vector>

namespace structure {

// A PRODUCT_DEFINITION with what its PRODUCT says of it.
struct StepDefinition {
  std::string label;        // the entity's name in the file, such as "#42"
  std::string productId;    // PRODUCT's id, empty when the file leaves it out
  std::string productName;  // PRODUCT's name, as the file writes it
  bool hasShape = false;    // a PRODUCT_DEFINITION_SHAPE describes it
  // The ids of the DOCUMENT_FILEs that applied document references assign
  // to it, in the file's order: the names of the files that may hold it.
  std::vector<std::string> documentFiles;
};

// A NEXT_ASSEMBLY_USAGE_OCCURRENCE: one instance of the related definition
// in the relating one.
struct StepUsage {
  std::string id;
  std::string name;
  std::size_t relating = 0;  // indices into StepFileContent::definitions
  std::size_t related = 0;
};

struct StepFileContent {
  std::vector<StepDefinition> definitions;
  std::vector<StepUsage> usages;
};

// Reads the ISO 10303-21 text of in, in blocks, in one pass: time in
// proportion to the text, memory to the product structure's instances. On
// failure, error is one line, "LINE: what", that names the line of the file
// and what was expected there, without the source's name; content stays as
// it was.
bool ReadStepContent(std::istream& in, const std::string& source, StepFileContent& content,
                     std::string& error);

namespace step {
struct StepContent;
}

// The same into the form that the assembly reads, whose texts lie in one
// block (step/StepContent.h).
bool ReadStepContent(std::istream& in, step::StepContent& content, std::string& error);

}  // namespace structure

#endif
