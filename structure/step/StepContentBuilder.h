// The product structure of one STEP file, from the instances that the
// exchange structure's reader builds, to StepFileContent: each instance is
// checked as it comes, kept in a few numbers and strings, and the references
// between them are resolved once the file has been read, since an instance
// may name one that the file writes later.
#ifndef STRUCTURE_STEP_STEPCONTENTBUILDER_H
#define STRUCTURE_STEP_STEPCONTENTBUILDER_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "structure/StepModel.h"
#include "structure/step/StepEntityRules.h"
#include "structure/step/StepParameters.h"

namespace structure::step {

// One instance, or one partial entity of a complex instance.
struct Record {
  const EntityRule& rule;
  std::uint64_t number;   // #N
  std::uint64_t line;     // where it begins
  Parameter* parameters;  // whose texts the builder may take
  std::size_t count;
};

class StepContentBuilder {
 public:
  // Each false with error "LINE: what" for an instance whose parameters do
  // not fit its type.
  bool Add(const Record& record, std::string& error);
  void BeginComplex() { _complexUsage = _complexRelationship = false; }
  bool AddPartial(const Record& record, std::string& error);
  bool EndComplex(std::uint64_t number, std::uint64_t line, std::string& error);

  // The content, or false with error where an instance names another that
  // is not of the type it needs, or where two instances share a number.
  bool Finish(StepFileContent& content, std::string& error);

 private:
  struct Product {
    std::string id;
    std::string name;
  };
  struct Link {  // a formation or a definition: the instance that it names
    std::uint64_t number;
    std::uint64_t line;
    std::uint64_t target;
  };
  struct Usage {
    std::string id;
    std::string name;
    std::uint64_t number;
    std::uint64_t line;
    std::uint64_t relating;
    std::uint64_t related;
  };
  struct DocumentReference {
    std::uint64_t document;
    std::vector<std::uint64_t> items;
  };
  struct Entry {  // a built instance by its number
    std::uint64_t number;
    std::uint64_t line;
    std::uint32_t index;  // into the vector of its kind
    EntityKind kind;
  };

  bool Check(const Record& record, std::string& error) const;
  void Enter(std::uint64_t number, std::uint64_t line, EntityKind kind, std::size_t index);
  bool Index(std::string& error);
  const Entry* Find(std::uint64_t number) const;
  const Entry* FindOf(std::uint64_t number, EntityKind kind) const;

  std::vector<Product> _products;
  std::vector<Link> _formations;
  std::vector<Link> _definitions;
  std::vector<Usage> _usages;
  std::vector<std::uint64_t> _shapes;  // what each shape describes
  std::vector<DocumentReference> _documentReferences;
  std::vector<std::string> _documentFiles;  // their ids
  std::vector<Entry> _entries;              // in the file's order
  // Where the numbers are dense, entry + 1 by number; else the entries
  // sorted by number.
  std::vector<std::uint32_t> _byNumber;
  std::vector<Entry> _sorted;

  bool _complexUsage = false;
  bool _complexRelationship = false;
  Usage _complex;
};

}  // namespace structure::step

#endif
