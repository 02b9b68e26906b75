// The entity types that the product structure is read from, and which of
// their parameters it reads. Every other type is passed unbuilt.
#ifndef STRUCTURE_STEP_STEPENTITYRULES_H
#define STRUCTURE_STEP_STEPENTITYRULES_H

#include <cstdint>
#include <string>
#include <string_view>

namespace structure::step {

enum class EntityKind : std::uint8_t {
  Product,
  Formation,          // a product definition formation, with or without its source
  Definition,         // a product definition, with or without associated documents
  Usage,              // a next assembly usage occurrence
  Shape,              // a product definition shape: its definition has a shape
  DocumentReference,  // an applied document reference
  DocumentFile,
  // Partial entities of a complex instance: a next assembly usage
  // occurrence whose attributes its product definition relationship holds.
  UsageMark,
  UsageRelationship,
};

constexpr std::int8_t kNone = -1;

struct EntityRule {
  std::string_view name;
  EntityKind kind;
  std::uint8_t count;           // parameters
  std::string_view parameters;  // their names, for messages
  std::int8_t texts[2];         // the strings read
  std::int8_t references[2];    // the entity references read
  std::int8_t list;             // a list of entity references read
};

// The rule of an instance's keyword, or null; partial tells a partial
// entity of a complex instance from a simple instance.
const EntityRule* FindEntityRule(std::string_view keyword, bool partial);

// The name of the rule's parameter at index: "name".
std::string ParameterName(const EntityRule& rule, std::size_t index);

}  // namespace structure::step

#endif
