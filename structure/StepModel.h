// One STEP file's product structure as plain data: its product definitions
// and its next assembly usage occurrences, in the file's order. Only this
// reading touches Open CASCADE; everything built on it is our own.
//
// The reading is a module of its own (libplmcopy-step-reader), loaded at the
// first STEP file that a program reads: a program that reads none maps none
// of Open CASCADE's libraries, which cost some 14 MiB and 20 ms at a start.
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

// Parses the ISO 10303-21 text of in with Open CASCADE, which prints nothing
// meanwhile. On failure, error says what is wrong (with the line where the
// parser names one), without the source's name; a module that cannot be
// loaded is such a failure too.
bool ReadStepContent(std::istream& in, const std::string& source, StepFileContent& content,
                     std::string& error);

}  // namespace structure

// The module's one entry, ReadStepContent's work, found by its name.
extern "C" bool plmcopy_read_step_content(std::istream& in, const std::string& source,
                                          structure::StepFileContent& content, std::string& error);

#endif
