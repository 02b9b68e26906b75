// The top-level parameters of a built instance, as the rules need them: the
// lexer fills them, the content builder takes them.
#ifndef STRUCTURE_STEP_STEPPARAMETERS_H
#define STRUCTURE_STEP_STEPPARAMETERS_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace structure::step {

struct Parameter {
  enum class Type : std::uint8_t { String, Reference, List, Null, Other };
  Type type = Type::Other;
  std::string text;                       // a string's decoded text
  std::uint64_t reference = 0;            // an entity reference's number
  std::vector<std::uint64_t> references;  // the entity references of a list
};

// The parameters of one record; their places are kept from one record to
// the next, so that reading them allocates nothing once the first few
// records are read.
class ParameterList {
 public:
  void Clear() { _count = 0; }
  std::size_t Count() const { return _count; }
  Parameter* Data() { return _items.data(); }
  Parameter& Back() { return _items[_count - 1]; }

  // The next parameter's place, cleared.
  Parameter& Add() {
    if (_count == _items.size()) _items.emplace_back();
    Parameter& added = _items[_count++];
    added.type = Parameter::Type::Other;
    added.text.clear();
    added.references.clear();
    return added;
  }

 private:
  std::vector<Parameter> _items;
  std::size_t _count = 0;
};

}  // namespace structure::step

#endif
