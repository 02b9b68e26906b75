// The product structure of one STEP file, from the instances that the
// exchange structure's reader builds, to StepContent: each instance is
// checked as it comes, kept in a few numbers and its texts in the content's
// block, and the references between them are resolved once the file has
// been read, since an instance may name one that the file writes later.
#ifndef STRUCTURE_STEP_STEPCONTENTBUILDER_H
#define STRUCTURE_STEP_STEPCONTENTBUILDER_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "structure/BlockList.h"
#include "structure/StepModel.h"
#include "structure/step/StepContent.h"
#include "structure/step/StepEntityRules.h"
#include "structure/step/StepParameters.h"

namespace structure::step {

// One instance, or one partial entity of a complex instance.
struct Record {
  const EntityRule& rule;
  std::uint64_t number;  // #N
  std::uint64_t line;    // where it begins
  Parameter* parameters;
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
  bool Finish(StepContent& content, std::string& error);
  // The same in the plain form of StepModel.h, whose every text is a string
  // of its own.
  bool Finish(StepFileContent& content, std::string& error);

 private:
  struct Product {
    TextSpan id;
    TextSpan name;
    std::uint64_t line;
  };
  struct Link {  // a formation or a definition: the instance that it names
    std::uint64_t number;
    std::uint64_t line;
    std::uint64_t target;
  };
  struct Usage {
    TextSpan id;
    TextSpan name;
    std::uint64_t number;
    std::uint64_t line;
    std::uint64_t relating;
    std::uint64_t related;
  };
  struct DocumentReference {
    std::uint64_t document;
    std::vector<std::uint64_t> items;
  };
  struct DocumentFile {
    TextSpan id;
    std::uint64_t line;
  };
  struct Entry {  // a built instance by its number
    std::uint64_t number;
    std::uint32_t index;  // into the vector of its kind
    EntityKind kind;
  };

  bool Check(const Record& record, std::string& error) const;
  // The text into the content's block.
  bool Keep(const std::string& text, TextSpan& span, std::string& error);
  void Enter(std::uint64_t number, EntityKind kind, std::size_t index);
  std::uint64_t LineOf(const Entry& entry) const;
  bool Index(std::string& error);
  const Entry* Find(std::uint64_t number) const;
  const Entry* FindOf(std::uint64_t number, EntityKind kind) const;

  BlockList<Product> _products;
  BlockList<Link> _formations;
  BlockList<Link> _definitions;
  BlockList<Usage> _usages;
  BlockList<std::uint64_t> _shapes;  // what each shape describes
  std::vector<DocumentReference> _documentReferences;
  BlockList<DocumentFile> _documentFiles;
  std::string _text;          // the content's texts
  BlockList<Entry> _entries;  // in the file's order
  // Where the numbers are dense, entry + 1 by number; else the entries
  // sorted by number.
  std::vector<std::uint32_t> _byNumber;
  std::vector<Entry> _sorted;

  bool _complexUsage = false;
  bool _complexRelationship = false;
  Usage _complex{};
};

}  // namespace structure::step

#endif
