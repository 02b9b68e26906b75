#include "structure/step/StepContentBuilder.h"

#include <algorithm>
#include <utility>

namespace structure::step {

namespace {

std::string Label(std::uint64_t number) { return "#" + std::to_string(number); }

// A parameter's text, taken from its place, which the next record reuses.
std::string Take(std::string& text) {
  std::string taken;
  taken.swap(text);
  return taken;
}

std::string Where(const Record& record) {
  return std::to_string(record.line) + ": " + Label(record.number) + "=" +
         std::string(record.rule.name);
}

const char* TypeName(Parameter::Type type) {
  switch (type) {
    case Parameter::Type::String:
      return "a string";
    case Parameter::Type::Reference:
      return "an entity reference";
    case Parameter::Type::List:
      return "a list";
    case Parameter::Type::Null:
      return "'$'";
    case Parameter::Type::Other:
      break;
  }
  return "another value";
}

std::string KindName(EntityKind kind) {
  switch (kind) {
    case EntityKind::Product:
      return "PRODUCT";
    case EntityKind::Formation:
      return "PRODUCT_DEFINITION_FORMATION";
    case EntityKind::Definition:
      return "PRODUCT_DEFINITION";
    default:
      break;
  }
  return "instance of the type needed";
}

// What is wrong with a record's parameters: their count, or the type of the
// first one read that is not of the type needed.
std::string Fault(const Record& record) {
  const EntityRule& rule = record.rule;
  if (record.count != rule.count)
    return Where(record) + " has " + std::to_string(record.count) + " parameter" +
           (record.count == 1 ? "" : "s") + " where " + std::to_string(rule.count) +
           " are expected (" + std::string(rule.parameters) + ")";
  const std::pair<std::int8_t, Parameter::Type> read[] = {
      {rule.texts[0], Parameter::Type::String},
      {rule.texts[1], Parameter::Type::String},
      {rule.references[0], Parameter::Type::Reference},
      {rule.references[1], Parameter::Type::Reference},
      {rule.list, Parameter::Type::List}};
  for (const auto& [index, type] : read) {
    if (index == kNone || record.parameters[index].type == type) continue;
    return Where(record) + ": its parameter " + std::to_string(index + 1) + " (" +
           ParameterName(rule, static_cast<std::size_t>(index)) + ") is " +
           TypeName(record.parameters[index].type) + " where " + TypeName(type) + " is expected";
  }
  return Where(record) + ": its parameters do not fit";
}

// Numbers this much sparser than the instances go into a sorted list
// rather than a table by number.
constexpr std::uint64_t kDenseFactor = 4;

}  // namespace

bool StepContentBuilder::Check(const Record& record, std::string& error) const {
  const EntityRule& rule = record.rule;
  const Parameter* p = record.parameters;
  const auto fits = [p](std::int8_t index, Parameter::Type type) {
    return index == kNone || p[index].type == type;
  };
  if (record.count == rule.count && fits(rule.texts[0], Parameter::Type::String) &&
      fits(rule.texts[1], Parameter::Type::String) &&
      fits(rule.references[0], Parameter::Type::Reference) &&
      fits(rule.references[1], Parameter::Type::Reference) &&
      fits(rule.list, Parameter::Type::List))
    return true;
  error = Fault(record);
  return false;
}

void StepContentBuilder::Enter(std::uint64_t number, std::uint64_t line, EntityKind kind,
                               std::size_t index) {
  _entries.push_back({number, line, static_cast<std::uint32_t>(index), kind});
}

bool StepContentBuilder::Add(const Record& record, std::string& error) {
  if (!Check(record, error)) return false;
  const EntityRule& rule = record.rule;
  Parameter* p = record.parameters;
  auto text = [&](int which) { return Take(p[rule.texts[which]].text); };
  auto reference = [&](int which) { return p[rule.references[which]].reference; };
  switch (rule.kind) {
    case EntityKind::Product:
      Enter(record.number, record.line, rule.kind, _products.size());
      _products.push_back({text(0), text(1)});
      break;
    case EntityKind::Formation:
      Enter(record.number, record.line, rule.kind, _formations.size());
      _formations.push_back({record.number, record.line, reference(0)});
      break;
    case EntityKind::Definition:
      Enter(record.number, record.line, rule.kind, _definitions.size());
      _definitions.push_back({record.number, record.line, reference(0)});
      break;
    case EntityKind::Usage:
      Enter(record.number, record.line, rule.kind, _usages.size());
      _usages.push_back({text(0), text(1), record.number, record.line, reference(0), reference(1)});
      break;
    case EntityKind::Shape:
      _shapes.push_back(reference(0));
      break;
    case EntityKind::DocumentReference:
      _documentReferences.push_back({reference(0), p[rule.list].references});
      break;
    case EntityKind::DocumentFile:
      Enter(record.number, record.line, rule.kind, _documentFiles.size());
      _documentFiles.push_back(text(0));
      break;
    case EntityKind::UsageMark:
    case EntityKind::UsageRelationship:
      break;
  }
  return true;
}

bool StepContentBuilder::AddPartial(const Record& record, std::string& error) {
  if (!Check(record, error)) return false;
  Parameter* p = record.parameters;
  if (record.rule.kind == EntityKind::UsageMark) {
    _complexUsage = true;
  } else if (record.rule.kind == EntityKind::UsageRelationship) {
    _complexRelationship = true;
    _complex.id = Take(p[record.rule.texts[0]].text);
    _complex.name = Take(p[record.rule.texts[1]].text);
    _complex.relating = p[record.rule.references[0]].reference;
    _complex.related = p[record.rule.references[1]].reference;
  }
  return true;
}

bool StepContentBuilder::EndComplex(std::uint64_t number, std::uint64_t line, std::string& error) {
  if (!_complexUsage) return true;
  // The usage's attributes are those of its supertype's partial entity.
  if (!_complexRelationship) {
    error = std::to_string(line) + ": " + Label(number) +
            ": a complex instance of NEXT_ASSEMBLY_USAGE_OCCURRENCE without its "
            "PRODUCT_DEFINITION_RELATIONSHIP";
    return false;
  }
  _complex.number = number;
  _complex.line = line;
  Enter(number, line, EntityKind::Usage, _usages.size());
  _usages.push_back(std::move(_complex));
  _complex = Usage();
  return true;
}

bool StepContentBuilder::Index(std::string& error) {
  std::uint64_t largest = 0;
  for (const Entry& entry : _entries) largest = std::max(largest, entry.number);
  auto twice = [&](const Entry& first, const Entry& second) {
    const Entry& later = first.line <= second.line ? second : first;
    const Entry& earlier = first.line <= second.line ? first : second;
    error = std::to_string(later.line) + ": " + Label(later.number) +
            " is defined twice (first on line " + std::to_string(earlier.line) + ")";
    return false;
  };
  if (largest / kDenseFactor <= _entries.size()) {
    _byNumber.assign(largest + 1, 0);
    for (std::size_t e = 0; e < _entries.size(); ++e) {
      std::uint32_t& slot = _byNumber[_entries[e].number];
      if (slot != 0) return twice(_entries[slot - 1], _entries[e]);
      slot = static_cast<std::uint32_t>(e + 1);
    }
    return true;
  }
  _sorted = _entries;
  std::stable_sort(_sorted.begin(), _sorted.end(),
                   [](const Entry& a, const Entry& b) { return a.number < b.number; });
  for (std::size_t e = 1; e < _sorted.size(); ++e)
    if (_sorted[e].number == _sorted[e - 1].number) return twice(_sorted[e - 1], _sorted[e]);
  return true;
}

const StepContentBuilder::Entry* StepContentBuilder::Find(std::uint64_t number) const {
  if (!_byNumber.empty() || _sorted.empty()) {
    if (number >= _byNumber.size() || _byNumber[number] == 0) return nullptr;
    return &_entries[_byNumber[number] - 1];
  }
  const auto found = std::lower_bound(
      _sorted.begin(), _sorted.end(), number,
      [](const Entry& entry, std::uint64_t value) { return entry.number < value; });
  return found != _sorted.end() && found->number == number ? &*found : nullptr;
}

const StepContentBuilder::Entry* StepContentBuilder::FindOf(std::uint64_t number,
                                                            EntityKind kind) const {
  const Entry* entry = Find(number);
  return entry && entry->kind == kind ? entry : nullptr;
}

bool StepContentBuilder::Finish(StepFileContent& content, std::string& error) {
  if (!Index(error)) return false;
  auto missing = [&](std::uint64_t line, std::uint64_t number, const std::string& type,
                     const std::string& role, std::uint64_t target, EntityKind kind) {
    error = std::to_string(line) + ": " + Label(number) + "=" + type + ": its " + role + " " +
            Label(target) + " is no " + KindName(kind) + " of the file";
    return false;
  };
  StepFileContent read;
  read.definitions.reserve(_definitions.size());
  // The index of each definition's entry in read.definitions.
  std::vector<std::size_t> definitionOf(_definitions.size());
  for (std::size_t d = 0; d < _definitions.size(); ++d) {
    const Link& definition = _definitions[d];
    const Entry* formation = FindOf(definition.target, EntityKind::Formation);
    if (!formation)
      return missing(definition.line, definition.number, "PRODUCT_DEFINITION", "formation",
                     definition.target, EntityKind::Formation);
    const Link& link = _formations[formation->index];
    const Entry* product = FindOf(link.target, EntityKind::Product);
    if (!product)
      return missing(link.line, link.number, "PRODUCT_DEFINITION_FORMATION", "of_product",
                     link.target, EntityKind::Product);
    StepDefinition added;
    added.label = Label(definition.number);
    added.productId = _products[product->index].id;
    added.productName = _products[product->index].name;
    definitionOf[d] = read.definitions.size();
    read.definitions.push_back(std::move(added));
  }
  auto definitionAt = [&](std::uint64_t number) -> StepDefinition* {
    const Entry* entry = FindOf(number, EntityKind::Definition);
    return entry ? &read.definitions[definitionOf[entry->index]] : nullptr;
  };
  for (std::uint64_t described : _shapes)
    if (StepDefinition* definition = definitionAt(described)) definition->hasShape = true;
  for (const DocumentReference& reference : _documentReferences) {
    const Entry* file = FindOf(reference.document, EntityKind::DocumentFile);
    if (!file) continue;
    for (std::uint64_t item : reference.items)
      if (StepDefinition* definition = definitionAt(item))
        definition->documentFiles.push_back(_documentFiles[file->index]);
  }
  read.usages.reserve(_usages.size());
  for (Usage& usage : _usages) {
    const Entry* relating = FindOf(usage.relating, EntityKind::Definition);
    const Entry* related = FindOf(usage.related, EntityKind::Definition);
    if (!relating || !related)
      return missing(usage.line, usage.number, "NEXT_ASSEMBLY_USAGE_OCCURRENCE",
                     relating ? "related_product_definition" : "relating_product_definition",
                     relating ? usage.related : usage.relating, EntityKind::Definition);
    read.usages.push_back({std::move(usage.id), std::move(usage.name),
                           definitionOf[relating->index], definitionOf[related->index]});
  }
  content = std::move(read);
  return true;
}

}  // namespace structure::step
