/*
 * Decides which entity types the product structure is read from, and turns a parameter's place
 * into a name for messages. A keyword is looked up in one of two constant tables, for simple
 * instances or for partial entities, so the same keyword can have a different rule in each. The
 * pointer handed out leads into these tables and stays valid while the program runs.
 */
#include "structure/step/StepEntityRules.h"

#include <iterator>

namespace structure::step {

namespace {

// Places count from 0 into the names beside them: a usage reads its texts at 0 and 1 (id, name)
// and its references at 3 and 4 (relating, related). The count equals the number of those names.
constexpr EntityRule kSimple[] = {
    {"PRODUCT",
     EntityKind::Product,
     4,
     "id, name, description, frame_of_reference",
     {0, 1},
     {kNone, kNone},
     kNone},
    {"PRODUCT_DEFINITION_FORMATION",
     EntityKind::Formation,
     3,
     "id, description, of_product",
     {kNone, kNone},
     {2, kNone},
     kNone},
    {"PRODUCT_DEFINITION_FORMATION_WITH_SPECIFIED_SOURCE",
     EntityKind::Formation,
     4,
     "id, description, of_product, make_or_buy",
     {kNone, kNone},
     {2, kNone},
     kNone},
    {"PRODUCT_DEFINITION",
     EntityKind::Definition,
     4,
     "id, description, formation, frame_of_reference",
     {kNone, kNone},
     {2, kNone},
     kNone},
    {"PRODUCT_DEFINITION_WITH_ASSOCIATED_DOCUMENTS",
     EntityKind::Definition,
     5,
     "id, description, formation, frame_of_reference, documentation_ids",
     {kNone, kNone},
     {2, kNone},
     kNone},
    {"NEXT_ASSEMBLY_USAGE_OCCURRENCE",
     EntityKind::Usage,
     6,
     "id, name, description, relating_product_definition, related_product_definition, "
     "reference_designator",
     {0, 1},
     {3, 4},
     kNone},
    {"PRODUCT_DEFINITION_SHAPE",
     EntityKind::Shape,
     3,
     "name, description, definition",
     {kNone, kNone},
     {2, kNone},
     kNone},
    {"APPLIED_DOCUMENT_REFERENCE",
     EntityKind::DocumentReference,
     3,
     "assigned_document, source, items",
     {kNone, kNone},
     {0, kNone},
     2},
    {"DOCUMENT_FILE",
     EntityKind::DocumentFile,
     6,
     "id, name, description, kind, name, description",
     {0, kNone},
     {kNone, kNone},
     kNone},
};

constexpr EntityRule kPartial[] = {
    {"NEXT_ASSEMBLY_USAGE_OCCURRENCE",
     EntityKind::UsageMark,
     0,
     "",
     {kNone, kNone},
     {kNone, kNone},
     kNone},
    {"PRODUCT_DEFINITION_RELATIONSHIP",
     EntityKind::UsageRelationship,
     5,
     "id, name, description, relating_product_definition, related_product_definition",
     {0, 1},
     {3, 4},
     kNone},
};

template <std::size_t N>
const EntityRule* Find(const EntityRule (&rules)[N], std::string_view keyword) {
  for (const EntityRule& rule : rules)
    if (rule.name == keyword) return &rule;
  return nullptr;
}

}  // namespace

// Seven is the length of PRODUCT, the shortest name in the tables, and the four letters begin all
// their names. A new rule with a shorter name or another initial is not found unless this test is
// widened.
const EntityRule* FindEntityRule(std::string_view keyword, bool partial) {
  // Nearly every instance is of another type: most are told apart by their
  // first letters without a comparison of the whole name.
  if (keyword.size() < 7 ||
      (keyword[0] != 'P' && keyword[0] != 'N' && keyword[0] != 'A' && keyword[0] != 'D'))
    return nullptr;
  return partial ? Find(kPartial, keyword) : Find(kSimple, keyword);
}

// Index 2 of PRODUCT drops "id, " and "name, " and gives "description".
std::string ParameterName(const EntityRule& rule, std::size_t index) {
  std::string_view names = rule.parameters;
  for (std::size_t i = 0; i < index; ++i) {
    const std::size_t comma = names.find(", ");
    // An index past the last name gives its place counted from 1: index 4 of PRODUCT gives "5".
    if (comma == std::string_view::npos) return std::to_string(index + 1);
    names.remove_prefix(comma + 2);
  }
  return std::string(names.substr(0, names.find(", ")));
}

}  // namespace structure::step
