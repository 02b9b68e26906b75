/*
 * Gathers the records of a STEP file's product structure one at a time, then resolves the
 * references between them into a StepContent. Add and AddPartial check a record's parameters,
 * append its texts to one block and keep its references as plain entity numbers, since an instance
 * may refer to one that comes later in the file. EndComplex joins the partial entities of a
 * complex instance into one usage. Finish comes last: it indexes the entries by number, follows
 * the links and moves the text block out of the builder.
 */
#include "structure/step/StepContentBuilder.h"

#include <algorithm>
#include <utility>

namespace structure::step {

namespace {

std::string Label(std::uint64_t number) { return "#" + std::to_string(number); }

// The beginning that messages about a record share, such as "12: #42=PRODUCT".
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

// Names just the kinds that Finish can report as the missing target of a link.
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
  // The count is judged first, because the rule's indices are used on the parameters below without
  // a check of their range.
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
  // Goes by the order of this list, texts before references before the list, so the parameter
  // reported need not be the leftmost wrong one. kNone marks a place that the rule does not use,
  // and is tested before it could serve as an index.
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

// Add and AddPartial call this before they touch a parameter, and rely on it for the indices and
// types they then read unchecked. The message is built only on failure, so that a good record
// costs a few comparisons.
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

bool StepContentBuilder::Keep(const std::string& text, TextSpan& span, std::string& error) {
  // The block's places are 32 bits: more text than that is more than the
  // largest file read holds.
  if (text.size() > UINT32_MAX - _text.size()) {
    error = "more text in the instances read than a STEP file may hold";
    return false;
  }
  // Taken before the text is appended, while the block's size is still the place where the text
  // will begin: with 10 bytes held, a text of 4 gets {10, 4}. A place, unlike a pointer, stays
  // right when the block grows and moves.
  span = {static_cast<std::uint32_t>(_text.size()), static_cast<std::uint32_t>(text.size())};
  _text += text;
  return true;
}

// index is the record's place in the vector of its kind, so callers pass that vector's size just
// before they push the record.
void StepContentBuilder::Enter(std::uint64_t number, EntityKind kind, std::size_t index) {
  _entries.push_back({number, static_cast<std::uint32_t>(index), kind});
}

// An entry holds no line of its own; the line is looked up in the record it points to, which only
// the message about a number defined twice needs.
std::uint64_t StepContentBuilder::LineOf(const Entry& entry) const {
  switch (entry.kind) {
    case EntityKind::Product:
      return _products[entry.index].line;
    case EntityKind::Formation:
      return _formations[entry.index].line;
    case EntityKind::Definition:
      return _definitions[entry.index].line;
    case EntityKind::Usage:
      return _usages[entry.index].line;
    case EntityKind::DocumentFile:
      return _documentFiles[entry.index].line;
    default:
      break;
  }
  return 0;
}

bool StepContentBuilder::Add(const Record& record, std::string& error) {
  if (!Check(record, error)) return false;
  const EntityRule& rule = record.rule;
  Parameter* p = record.parameters;
  auto text = [&](int which, TextSpan& span) {
    return Keep(p[rule.texts[which]].text, span, error);
  };
  auto reference = [&](int which) { return p[rule.references[which]].reference; };
  switch (rule.kind) {
    case EntityKind::Product: {
      Product product{{}, {}, record.line};
      // The texts are kept before the entry is made, so a failure here leaves no entry that points
      // to a missing record.
      if (!text(0, product.id) || !text(1, product.name)) return false;
      Enter(record.number, rule.kind, _products.size());
      _products.push_back(product);
      break;
    }
    case EntityKind::Formation:
      Enter(record.number, rule.kind, _formations.size());
      // The third value is still an entity number: the product's for a formation, the formation's
      // for a definition. Finish looks both up.
      _formations.push_back({record.number, record.line, reference(0)});
      break;
    case EntityKind::Definition:
      Enter(record.number, rule.kind, _definitions.size());
      _definitions.push_back({record.number, record.line, reference(0)});
      break;
    case EntityKind::Usage: {
      Usage usage{{}, {}, record.number, record.line, reference(0), reference(1)};
      if (!text(0, usage.id) || !text(1, usage.name)) return false;
      Enter(record.number, rule.kind, _usages.size());
      _usages.push_back(usage);
      break;
    }
    case EntityKind::Shape:
      // Neither shapes nor document references are entered by number, as no link that Finish
      // follows leads to one.
      _shapes.push_back(reference(0));
      break;
    case EntityKind::DocumentReference:
      _documentReferences.push_back({reference(0), p[rule.list].references});
      break;
    case EntityKind::DocumentFile: {
      DocumentFile file{{}, record.line};
      if (!text(0, file.id)) return false;
      Enter(record.number, rule.kind, _documentFiles.size());
      _documentFiles.push_back(file);
      break;
    }
    // These kinds are parts of a complex instance and take effect in AddPartial; here they add
    // nothing.
    case EntityKind::UsageMark:
    case EntityKind::UsageRelationship:
      break;
  }
  return true;
}

// The mark and the relationship may come in either order: each sets its flag, and the
// relationship's attributes wait in _complex until EndComplex. Other kinds are checked and add
// nothing.
bool StepContentBuilder::AddPartial(const Record& record, std::string& error) {
  if (!Check(record, error)) return false;
  Parameter* p = record.parameters;
  if (record.rule.kind == EntityKind::UsageMark) {
    _complexUsage = true;
  } else if (record.rule.kind == EntityKind::UsageRelationship) {
    _complexRelationship = true;
    if (!Keep(p[record.rule.texts[0]].text, _complex.id, error) ||
        !Keep(p[record.rule.texts[1]].text, _complex.name, error))
      return false;
    _complex.relating = p[record.rule.references[0]].reference;
    _complex.related = p[record.rule.references[1]].reference;
  }
  return true;
}

bool StepContentBuilder::EndComplex(std::uint64_t number, std::uint64_t line, std::string& error) {
  // A complex instance without the usage mark is no fault; it just yields no usage.
  if (!_complexUsage) return true;
  // The usage's attributes are those of its supertype's partial entity.
  if (!_complexRelationship) {
    error = std::to_string(line) + ": " + Label(number) +
            ": a complex instance of NEXT_ASSEMBLY_USAGE_OCCURRENCE without its "
            "PRODUCT_DEFINITION_RELATIONSHIP";
    return false;
  }
  // The partial entities gave only texts and references; the number and line belong to the whole
  // instance and arrive here.
  _complex.number = number;
  _complex.line = line;
  Enter(number, EntityKind::Usage, _usages.size());
  _usages.push_back(_complex);
  _complex = Usage{};
  return true;
}

// Fills one of two indices for Find, a table by number or a sorted list, and fails where two
// entries share a number.
bool StepContentBuilder::Index(std::string& error) {
  std::uint64_t largest = 0;
  for (const Entry& entry : _entries) largest = std::max(largest, entry.number);
  auto twice = [&](const Entry& first, const Entry& second) {
    const std::uint64_t firstLine = LineOf(first);
    const std::uint64_t secondLine = LineOf(second);
    const bool inOrder = firstLine <= secondLine;
    error = std::to_string(inOrder ? secondLine : firstLine) + ": " +
            Label((inOrder ? second : first).number) + " is defined twice (first on line " +
            std::to_string(inOrder ? firstLine : secondLine) + ")";
    return false;
  };
  // With 1000 entries, a largest number of 4000 gives 4000 / 4 = 1000 and so a table of 4001
  // slots, while 4004 gives 1001 and goes to the sorted list. The test also keeps a huge number in
  // the file from asking for a huge table, or from overflowing largest + 1.
  if (largest / kDenseFactor <= _entries.size()) {
    _byNumber.assign(largest + 1, 0);
    for (std::size_t e = 0; e < _entries.size(); ++e) {
      std::uint32_t& slot = _byNumber[_entries[e].number];
      // A slot holds the entry's position plus one, so that 0 can mean that no entry has the
      // number.
      if (slot != 0) return twice(_entries[slot - 1], _entries[e]);
      slot = static_cast<std::uint32_t>(e + 1);
    }
    return true;
  }
  // Held once: the sparse numbers are found in _sorted alone from here.
  _entries.MoveInto(_sorted);
  // Stable, so that entries of equal number stay in the order they were added and the first two
  // are the ones reported.
  std::stable_sort(_sorted.begin(), _sorted.end(),
                   [](const Entry& a, const Entry& b) { return a.number < b.number; });
  for (std::size_t e = 1; e < _sorted.size(); ++e)
    if (_sorted[e].number == _sorted[e - 1].number) return twice(_sorted[e - 1], _sorted[e]);
  return true;
}

const StepContentBuilder::Entry* StepContentBuilder::Find(std::uint64_t number) const {
  // Only the sparse case leaves _byNumber empty and _sorted filled, so this tells which index was
  // built. A number past the table's end is simply not found.
  if (!_byNumber.empty() || _sorted.empty()) {
    if (number >= _byNumber.size() || _byNumber[number] == 0) return nullptr;
    return &_entries[_byNumber[number] - 1];
  }
  const auto found = std::lower_bound(
      _sorted.begin(), _sorted.end(), number,
      [](const Entry& entry, std::uint64_t value) { return entry.number < value; });
  // lower_bound gives the first entry not below the number, which may be a larger one or the end.
  return found != _sorted.end() && found->number == number ? &*found : nullptr;
}

// Null both for an unknown number and for an entity of another kind, so one message in Finish
// covers the two.
const StepContentBuilder::Entry* StepContentBuilder::FindOf(std::uint64_t number,
                                                            EntityKind kind) const {
  const Entry* entry = Find(number);
  return entry && entry->kind == kind ? entry : nullptr;
}

bool StepContentBuilder::Finish(StepContent& content, std::string& error) {
  if (!Index(error)) return false;
  // Gives, for example, "30: #12=PRODUCT_DEFINITION: its formation #11 is no
  // PRODUCT_DEFINITION_FORMATION of the file".
  auto missing = [&](std::uint64_t line, std::uint64_t number, const std::string& type,
                     const std::string& role, std::uint64_t target, EntityKind kind) {
    error = std::to_string(line) + ": " + Label(number) + "=" + type + ": its " + role + " " +
            Label(target) + " is no " + KindName(kind) + " of the file";
    return false;
  };
  // Built aside and moved into content at the very end, so that a failure leaves the caller's
  // content as it was.
  StepContent read;
  read.definitions.reserve(_definitions.size());
  // Two steps lead from a definition to its product, by way of the formation. Each definition adds
  // exactly one element or ends the read, so read.definitions keeps the order of _definitions; the
  // entries' indices used below depend on that.
  for (const Link& definition : _definitions) {
    const Entry* formation = FindOf(definition.target, EntityKind::Formation);
    if (!formation)
      return missing(definition.line, definition.number, "PRODUCT_DEFINITION", "formation",
                     definition.target, EntityKind::Formation);
    const Link& link = _formations[formation->index];
    const Entry* product = FindOf(link.target, EntityKind::Product);
    if (!product)
      return missing(link.line, link.number, "PRODUCT_DEFINITION_FORMATION", "of_product",
                     link.target, EntityKind::Product);
    Definition added;
    added.number = definition.number;
    added.productId = _products[product->index].id;
    added.productName = _products[product->index].name;
    read.definitions.push_back(added);
  }
  // Definitions are indexed as they came: their entries' indices.
  auto definitionAt = [&](std::uint64_t number) -> Definition* {
    const Entry* entry = FindOf(number, EntityKind::Definition);
    return entry ? &read.definitions[entry->index] : nullptr;
  };
  // A shape of something other than a kept definition is passed over.
  for (std::uint64_t described : _shapes)
    if (Definition* definition = definitionAt(described)) definition->hasShape = true;
  // Each definition's documents in the file's order, counted first, so that
  // they lie together.
  std::vector<std::pair<std::uint32_t, TextSpan>> assigned;
  for (const DocumentReference& reference : _documentReferences) {
    const Entry* file = FindOf(reference.document, EntityKind::DocumentFile);
    // Documents are optional: an unknown one, or an item that is no definition, is skipped,
    // whereas a broken formation, product or usage link fails the whole read.
    if (!file) continue;
    for (std::uint64_t item : reference.items)
      if (Definition* definition = definitionAt(item)) {
        ++definition->documentCount;
        // The pointer difference is the definition's index; read.definitions no longer grows at
        // this point, so its pointers hold.
        assigned.emplace_back(static_cast<std::uint32_t>(definition - read.definitions.data()),
                              _documentFiles[file->index].id);
      }
  }
  std::uint32_t first = 0;
  // Counts of 2, 0 and 1 give first places 0, 2 and 2. The counts go back to zero because the next
  // loop uses them as fill positions, which brings them up to their totals again.
  for (Definition& definition : read.definitions) {
    definition.firstDocument = first;
    first += definition.documentCount;
    definition.documentCount = 0;
  }
  read.documents.resize(assigned.size());
  for (const auto& [index, document] : assigned) {
    Definition& definition = read.definitions[index];
    read.documents[definition.firstDocument + definition.documentCount++] = document;
  }
  read.usages.reserve(_usages.size());
  for (const Usage& usage : _usages) {
    const Entry* relating = FindOf(usage.relating, EntityKind::Definition);
    const Entry* related = FindOf(usage.related, EntityKind::Definition);
    if (!relating || !related)
      return missing(usage.line, usage.number, "NEXT_ASSEMBLY_USAGE_OCCURRENCE",
                     relating ? "related_product_definition" : "relating_product_definition",
                     relating ? usage.related : usage.relating, EntityKind::Definition);
    // The entries' indices serve directly as indices into read.definitions.
    read.usages.push_back({usage.id, usage.name, relating->index, related->index});
  }
  // The spans are offsets into the block, so they stay valid when it moves. The builder has given
  // its texts away after this and cannot finish a second time.
  read.text = std::move(_text);
  content = std::move(read);
  return true;
}

// The same content with strings of its own, made from the compact form.
bool StepContentBuilder::Finish(StepFileContent& content, std::string& error) {
  StepContent read;
  if (!Finish(read, error)) return false;
  StepFileContent plain;
  plain.definitions.reserve(read.definitions.size());
  for (const Definition& d : read.definitions) {
    StepDefinition& added = plain.definitions.emplace_back();
    added.label = StepContent::Label(d);
    // Text gives views into read, which ends with this call, so each is copied into a string.
    added.productId = read.Text(d.productId);
    added.productName = read.Text(d.productName);
    added.hasShape = d.hasShape;
    for (std::uint32_t k = 0; k < d.documentCount; ++k)
      added.documentFiles.emplace_back(read.Text(read.documents[d.firstDocument + k]));
  }
  plain.usages.reserve(read.usages.size());
  // Qualified because plain Usage here means the builder's own record, with line and entity
  // numbers. The indices carry over unchanged, as the definitions were copied in order.
  for (const step::Usage& u : read.usages)
    plain.usages.push_back(
        {std::string(read.Text(u.id)), std::string(read.Text(u.name)), u.relating, u.related});
  content = std::move(plain);
  return true;
}

}  // namespace structure::step
