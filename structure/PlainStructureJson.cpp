#include "structure/PlainStructureJson.h"

#include <cstring>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "structure/BlockList.h"
#include "structure/StructureJson.h"

namespace structure {

namespace {

// Reads one text front to back. Every step gives false at the first thing
// that is not of the plain form, and the reader stops there: it tells no
// fault, the full reader does.
class PlainReader {
 public:
  explicit PlainReader(const std::string& text)
      : _at(text.data()), _end(text.data() + text.size()) {}

  bool Structure(sim::ProductStructure& structure) {
    std::vector<bool> hasTree;
    // In blocks while they are read, then moved into the model's list at
    // its size: a list that doubled would hold its elements twice.
    BlockList<sim::ReferenceDescription> references;
    const unsigned members = Object({"references", "roots"}, [&](std::size_t member) {
      if (member == 0) return Array([&] { return Reference(references.emplace_back()); });
      return Array([&] {
        structure.roots.emplace_back();
        bool named = false;
        const bool read = Root(structure.roots.back(), named);
        hasTree.push_back(named);
        return read;
      });
    });
    if (members != 0b11) return false;
    Blanks();
    if (_at != _end) return false;
    references.MoveInto(structure.references);
    NameOwnTrees(structure, hasTree);
    return true;
  }

 private:
  // The bit of each member read, or 0 when the object is not plain (no
  // plain object of a structure file is empty: each has a required member).
  template <class Member>
  unsigned Object(std::initializer_list<std::string_view> names, Member member) {
    if (!Take('{')) return 0;
    unsigned seen = 0;
    do {
      std::string_view key;
      if (!Text(key)) return 0;
      std::size_t index = 0;
      for (const std::string_view name : names) {
        if (name == key) break;
        ++index;
      }
      const unsigned bit = 1u << index;
      if (index == names.size() || (seen & bit) || !Take(':') || !member(index)) return 0;
      seen |= bit;
    } while (Take(','));
    return Take('}') ? seen : 0;
  }

  // An array whose elements the element step reads; empty or not.
  template <class Element>
  bool Array(Element element) {
    if (!Take('[')) return false;
    if (Take(']')) return true;
    do {
      if (!element()) return false;
    } while (Take(','));
    return Take(']');
  }

  bool Reference(sim::ReferenceDescription& reference) {
    enum class Alias { Absent, Null, Text } alias = Alias::Absent;
    std::string aliasText;
    const unsigned members =
        Object({"id", "instances", "alias", "folder", "component"}, [&](std::size_t member) {
          switch (member) {
            case 0:
              return Id(reference.id);
            case 1: {
              const bool read = Array([&] { return Instance(_instances.emplace_back()); });
              _instances.MoveInto(reference.instances);
              return read;
            }
            case 2:
              if (Word("null")) {
                alias = Alias::Null;
                return true;
              }
              alias = Alias::Text;
              return String(aliasText);
            case 3:
              return Take('[') && Bool(reference.folderFirst) && Take(',') &&
                     Bool(reference.folderSecond) && Take(']');
            default:
              return Bool(reference.component);
          }
        });
    if (!(members & 1u)) return false;
    if (alias == Alias::Absent) reference.alias = reference.id;
    if (alias == Alias::Null) reference.alias.reset();
    if (alias == Alias::Text) reference.alias = std::move(aliasText);
    return true;
  }

  bool Instance(sim::InstanceDescription& instance) {
    const unsigned members = Object({"id", "of", "component"}, [&](std::size_t member) {
      if (member == 0) return Id(instance.id);
      if (member == 1) return Id(instance.of);
      return Bool(instance.component);
    });
    return (members & 0b11) == 0b11;
  }

  bool Root(sim::RootDescription& root, bool& hasTree) {
    const unsigned members = Object({"reference", "tree"}, [&](std::size_t member) {
      if (member == 0) return Id(root.reference);
      hasTree = true;
      return String(root.tree);
    });
    return (members & 1u) != 0;
  }

  bool Id(std::string& id) { return String(id) && IdFault(id).empty(); }

  bool String(std::string& out) {
    std::string_view text;
    if (!Text(text)) return false;
    out.assign(text.data(), text.size());
    return true;
  }

  // A string of printable ASCII without escapes, in place.
  bool Text(std::string_view& text) {
    if (!Take('"')) return false;
    const char* const start = _at;
    for (; _at < _end; ++_at) {
      const auto byte = static_cast<unsigned char>(*_at);
      if (byte == '"') {
        text = std::string_view(start, static_cast<std::size_t>(_at - start));
        ++_at;
        return true;
      }
      if (byte == '\\' || byte < 0x20 || byte >= 0x7F) return false;
    }
    return false;
  }

  bool Bool(bool& value) {
    if (Word("true")) {
      value = true;
      return true;
    }
    if (Word("false")) {
      value = false;
      return true;
    }
    return false;
  }

  // A literal, which the next step must end: "truex" goes no further.
  bool Word(const char* word) {
    Blanks();
    const std::size_t length = std::strlen(word);
    if (static_cast<std::size_t>(_end - _at) < length || std::memcmp(_at, word, length) != 0)
      return false;
    _at += length;
    return true;
  }

  bool Take(char c) {
    Blanks();
    if (_at == _end || *_at != c) return false;
    ++_at;
    return true;
  }

  // The blanks of JSON, and only those.
  void Blanks() {
    while (_at != _end && (*_at == ' ' || *_at == '\n' || *_at == '\r' || *_at == '\t')) ++_at;
  }

  const char* _at;
  const char* const _end;
  BlockList<sim::InstanceDescription> _instances;  // of the reference being read
};

}  // namespace

bool ReadPlainStructure(const std::string& text, sim::ProductStructure& structure) {
  return PlainReader(text).Structure(structure);
}

}  // namespace structure
