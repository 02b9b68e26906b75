// One STEP file's product structure as the assembly reads it: its product
// definitions and next assembly usage occurrences in the file's order, in
// records of a few numbers each, with every text they hold in one block.
// A million instances take some 80 MB so, where strings of their own would
// take three times that.
#ifndef STRUCTURE_STEP_STEPCONTENT_H
#define STRUCTURE_STEP_STEPCONTENT_H

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace structure::step {

// A text of the content: where it lies in StepContent::text.
struct TextSpan {
  std::uint32_t at = 0;
  std::uint32_t size = 0;
};

// A PRODUCT_DEFINITION with what its PRODUCT says of it.
struct Definition {
  std::uint64_t number = 0;  // #N
  TextSpan productId;        // empty when the file leaves it out
  TextSpan productName;      // as the file writes it
  // The ids of the DOCUMENT_FILEs that applied document references assign
  // to it, in the file's order: documents[firstDocument] onwards.
  std::uint32_t firstDocument = 0;
  std::uint32_t documentCount = 0;
  bool hasShape = false;  // a PRODUCT_DEFINITION_SHAPE describes it
};

// A NEXT_ASSEMBLY_USAGE_OCCURRENCE: one instance of the related definition
// in the relating one.
struct Usage {
  TextSpan id;
  TextSpan name;
  std::uint32_t relating = 0;  // indices into definitions
  std::uint32_t related = 0;
};

struct StepContent {
  std::string text;
  std::vector<Definition> definitions;
  std::vector<Usage> usages;
  std::vector<TextSpan> documents;

  std::string_view Text(TextSpan span) const { return {text.data() + span.at, span.size}; }
  // The definition's entity name in the file, such as "#42".
  static std::string Label(const Definition& definition) {
    return "#" + std::to_string(definition.number);
  }
};

}  // namespace structure::step

#endif
