// The full reader of a structure file: the parser's events, read as they
// come into the model. Only the containers of the structure itself (the
// document, its lists, references, instances and roots, at most five deep)
// are kept open; a value where none belongs is a fault, and what it holds
// is passed over with a count of its depth, so that no text costs more than
// its model.
#include "structure/StructureJson.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string_view>
#include <unordered_set>

#include "structure/JsonSyntax.h"
#include "structure/ShownText.h"
#include "structure/StructureFile.h"

namespace structure {

std::string IdFault(const std::string& id) {
  if (id.empty()) return "an id is not empty";
  if (id.size() > kMaxIdBytes)
    return std::to_string(id.size()) + " bytes, longer than the limit of " +
           std::to_string(kMaxIdBytes) + " for an id";
  if (id[0] == '#') return "an id does not begin with '#', which starts a comment in a script";
  for (const char c : id) {
    if (c == '/') return "an id holds no '/', which joins the ids of a path";
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f')
      return "an id holds no blank, which separates the words of a command";
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) return "an id holds no control character";
  }
  return {};
}

namespace {

using json = nlohmann::json;

// The containers of a structure file, each with the members it knows.
enum class Kind { Document, References, Reference, Instances, Instance, Folder, Roots, Root };

struct Members {
  const char* const* names;
  std::size_t count;
  const char* operator[](std::size_t i) const { return names[i]; }
};

Members MembersOf(Kind kind) {
  static const char* const kDocument[] = {"references", "roots"};
  static const char* const kReference[] = {"id", "instances", "alias", "folder", "component"};
  static const char* const kInstance[] = {"id", "of", "component"};
  static const char* const kRoot[] = {"reference", "tree"};
  switch (kind) {
    case Kind::Document:
      return {kDocument, 2};
    case Kind::Reference:
      return {kReference, 5};
    case Kind::Instance:
      return {kInstance, 3};
    case Kind::Root:
      return {kRoot, 2};
    default:
      return {nullptr, 0};
  }
}

// A value's kind as the messages name it.
enum class Type { Null, Boolean, Number, String, Array, Object };

const char* Describe(Type type) {
  switch (type) {
    case Type::Null:
      return "null";
    case Type::Boolean:
      return "a boolean";
    case Type::Number:
      return "a number";
    case Type::String:
      return "a string";
    case Type::Array:
      return "an array";
    default:
      return "an object";
  }
}

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

struct Frame {
  explicit Frame(Kind of) : kind(of) {}

  Kind kind;
  std::size_t count = 0;   // the elements of a list begun so far
  std::string key;         // the member of an object being read
  std::size_t member = 0;  // its index among the known ones, kNone when unknown
  unsigned seen = 0;       // the bits of the known members read
  std::size_t index = 0;   // the reference (or root) in the model
  enum class Alias { Absent, Null, Text } alias = Alias::Absent;
  std::string folderFault;  // the first flag of a folder that is none
};

// What the next value is to be, from the container it goes into.
enum class Slot {
  Document,
  References,
  Reference,
  ReferenceId,
  Instances,
  Alias,
  Folder,
  ReferenceComponent,
  Instance,
  InstanceId,
  InstanceOf,
  InstanceComponent,
  Flag,
  Roots,
  Root,
  RootReference,
  RootTree,
  Unknown,  // an unknown member, a fault already
};

class EventReader {
 public:
  EventReader(const std::string& text, const std::string& source, sim::ProductStructure& structure)
      : _text(text), _source(source), _structure(structure) {}

  // The syntax fault, told at once; empty when the parse went through.
  const std::string& SyntaxError() const { return _syntax; }
  // The first fault of the content, "PATH: message".
  const std::string& ContentFault() const { return _fault; }
  const std::vector<bool>& HasTree() const { return _hasTree; }

  // The parser's events.
  bool null() { return Value(Type::Null); }
  bool boolean(bool value) {
    _flag = value;
    return Value(Type::Boolean);
  }
  bool number_integer(json::number_integer_t /*value*/) { return Value(Type::Number); }
  bool number_unsigned(json::number_unsigned_t /*value*/) { return Value(Type::Number); }
  bool number_float(json::number_float_t /*value*/, const json::string_t& /*text*/) {
    return Value(Type::Number);
  }
  bool string(json::string_t& value) {
    _string = &value;
    return Value(Type::String);
  }
  bool binary(json::binary_t& /*value*/) { return Value(Type::String); }
  bool start_object(std::size_t /*size*/) { return Value(Type::Object); }
  bool start_array(std::size_t /*size*/) { return Value(Type::Array); }
  bool end_object() { return End(); }
  bool end_array() { return End(); }

  bool key(json::string_t& name) {
    if (_skipped > 0) return true;
    Frame& object = _frames.back();
    object.key = name;
    object.member = kNone;
    const Members members = MembersOf(object.kind);
    for (std::size_t i = 0; i < members.count; ++i)
      if (name == members[i]) object.member = i;
    if (object.member == kNone) {
      std::string expected;
      for (std::size_t i = 0; i < members.count; ++i)
        expected += std::string(expected.empty() ? "" : ", ") + members[i];
      Fail(Path(), "unknown member; expected one of " + expected);
      return true;
    }
    const unsigned bit = 1u << object.member;
    if (object.seen & bit) {
      _syntax =
          _source + ": " + Path() + ": a second member named " + Quoted(name) + " in one object";
      return false;
    }
    object.seen |= bit;
    return true;
  }

  bool parse_error(std::size_t position, const std::string& token,
                   const nlohmann::detail::exception& failure) {
    // position counts the bytes read. A syntax error is at the last of
    // them; a number out of range ends there and is shown from its start.
    constexpr int kNumberOutOfRange = 406;
    if (failure.id == kNumberOutOfRange) {
      const std::size_t start = position >= token.size() ? position - token.size() : 0;
      _syntax = _source + ":" + JsonPlace(_text, start) + ": the number " + Escaped(token) +
                " is outside the range of a double";
    } else {
      _syntax = _source + ":" + JsonPlace(_text, position > 0 ? position - 1 : 0) + ": " +
                JsonParserMessage(failure.what());
    }
    return false;
  }

 private:
  // The JSON path of the value being read, or of the container at depth
  // (its frames above it excluded).
  std::string Path(std::size_t depth) const {
    std::string path;
    for (std::size_t i = 0; i < depth; ++i) {
      const Frame& frame = _frames[i];
      if (IsList(frame.kind))
        path += "[" + std::to_string(frame.count - 1) + "]";
      else
        path += (path.empty() ? "" : ".") + Escaped(frame.key);
    }
    return path.empty() ? "top level" : path;
  }
  std::string Path() const { return Path(_frames.size()); }

  static bool IsList(Kind kind) {
    return kind == Kind::References || kind == Kind::Instances || kind == Kind::Folder ||
           kind == Kind::Roots;
  }

  void Fail(const std::string& path, const std::string& message) {
    if (_fault.empty()) _fault = path + ": " + message;
  }

  Slot Next() {
    if (_frames.empty()) return Slot::Document;
    Frame& parent = _frames.back();
    switch (parent.kind) {
      case Kind::References:
        ++parent.count;
        return Slot::Reference;
      case Kind::Instances:
        ++parent.count;
        return Slot::Instance;
      case Kind::Folder:
        ++parent.count;
        return Slot::Flag;
      case Kind::Roots:
        ++parent.count;
        return Slot::Root;
      default:
        break;
    }
    if (parent.member == kNone) return Slot::Unknown;
    static const Slot kDocument[] = {Slot::References, Slot::Roots};
    static const Slot kReference[] = {Slot::ReferenceId, Slot::Instances, Slot::Alias, Slot::Folder,
                                      Slot::ReferenceComponent};
    static const Slot kInstance[] = {Slot::InstanceId, Slot::InstanceOf, Slot::InstanceComponent};
    static const Slot kRoot[] = {Slot::RootReference, Slot::RootTree};
    switch (parent.kind) {
      case Kind::Document:
        return kDocument[parent.member];
      case Kind::Reference:
        return kReference[parent.member];
      case Kind::Instance:
        return kInstance[parent.member];
      default:
        return kRoot[parent.member];
    }
  }

  // A value of the type: checked against its slot and read into the model.
  bool Value(Type type) {
    if (_skipped > 0) {
      if (type == Type::Array || type == Type::Object) ++_skipped;
      return true;
    }
    const Slot slot = Next();
    const bool reading = _fault.empty();
    switch (slot) {
      case Slot::Document:
        Open(type, Type::Object, Kind::Document, "an object");
        return true;
      case Slot::References:
        Open(type, Type::Array, Kind::References, "an array");
        return true;
      case Slot::Instances:
        Open(type, Type::Array, Kind::Instances, "an array");
        return true;
      case Slot::Roots:
        Open(type, Type::Array, Kind::Roots, "an array");
        return true;
      case Slot::Folder:
        Open(type, Type::Array, Kind::Folder, "an array");
        return true;
      case Slot::Reference:
        if (!Open(type, Type::Object, Kind::Reference, "an object") || !reading) return true;
        _frames.back().index = _structure.references.size();
        _structure.references.emplace_back();
        return true;
      case Slot::Instance:
        if (!Open(type, Type::Object, Kind::Instance, "an object") || !reading) return true;
        // The reference that holds the list.
        _frames.back().index = _frames[_frames.size() - 3].index;
        _structure.references[_frames.back().index].instances.emplace_back();
        return true;
      case Slot::Root:
        if (!Open(type, Type::Object, Kind::Root, "an object") || !reading) return true;
        _frames.back().index = _structure.roots.size();
        _structure.roots.emplace_back();
        _hasTree.push_back(false);
        return true;
      case Slot::ReferenceId:
        if (Id(type) && reading) Current().id = *_string;
        return true;
      case Slot::Alias:
        if (type == Type::Null) {
          _frames.back().alias = Frame::Alias::Null;
        } else if (Expect(type, Type::String, "a string") && reading) {
          _frames.back().alias = Frame::Alias::Text;
          Current().alias = *_string;
        }
        return true;
      case Slot::ReferenceComponent:
        if (Expect(type, Type::Boolean, "true or false") && reading) Current().component = _flag;
        return true;
      case Slot::InstanceId:
        if (Id(type) && reading) Instance().id = *_string;
        return true;
      case Slot::InstanceOf:
        if (Id(type) && reading) Instance().of = *_string;
        return true;
      case Slot::InstanceComponent:
        if (Expect(type, Type::Boolean, "true or false") && reading) Instance().component = _flag;
        return true;
      case Slot::Flag:
        return Flag(type, reading);
      case Slot::RootReference:
        if (Id(type) && reading) _structure.roots[_frames.back().index].reference = *_string;
        return true;
      case Slot::RootTree:
        if (Expect(type, Type::String, "a string") && reading) {
          _structure.roots[_frames.back().index].tree = *_string;
          _hasTree[_frames.back().index] = true;
        }
        return true;
      case Slot::Unknown:
        Skip(type);
        return true;
    }
    return true;
  }

  // A container of the structure where one is expected, or a fault and the
  // value passed over; true when it is open.
  bool Open(Type type, Type expected, Kind kind, const char* what) {
    if (!Expect(type, expected, what)) return false;
    _frames.emplace_back(kind);
    return true;
  }

  bool Expect(Type type, Type expected, const char* what) {
    if (type == expected) return true;
    Fail(Path(), std::string("must be ") + what + ", is " + Describe(type));
    Skip(type);
    return false;
  }

  void Skip(Type type) {
    if (type == Type::Array || type == Type::Object) _skipped = 1;
  }

  // An id: the paths and the commands split on '/' and on blanks, a word of
  // a script that starts with '#' starts a comment, and a control character
  // would cut or garble the id where the host hands it on as a C string.
  bool Id(Type type) {
    if (!Expect(type, Type::String, "a string")) return false;
    const std::string fault = IdFault(*_string);
    if (fault.empty()) return true;
    Fail(Path(), Quoted(*_string) + " is no id: " + fault);
    return false;
  }

  bool Flag(Type type, bool reading) {
    Frame& folder = _frames.back();
    if (type != Type::Boolean) {
      if (folder.count <= 2 && folder.folderFault.empty())
        folder.folderFault = Path() + ": must be true or false, is " + std::string(Describe(type));
      Skip(type);
      return true;
    }
    if (!reading || folder.count > 2) return true;
    sim::ReferenceDescription& reference = _structure.references[_frames[_frames.size() - 2].index];
    (folder.count == 1 ? reference.folderFirst : reference.folderSecond) = _flag;
    return true;
  }

  sim::ReferenceDescription& Current() { return _structure.references[_frames.back().index]; }
  sim::InstanceDescription& Instance() {
    return _structure.references[_frames.back().index].instances.back();
  }

  bool End() {
    if (_skipped > 0) {
      --_skipped;
      return true;
    }
    Frame& frame = _frames.back();
    const std::string path = Path(_frames.size() - 1);
    auto require = [&](std::size_t member) {
      const char* name = MembersOf(frame.kind)[member];
      if (!(frame.seen & (1u << member)))
        Fail(path, std::string("lacks the member \"") + name + "\"");
    };
    switch (frame.kind) {
      case Kind::Document:
        require(0);
        require(1);
        break;
      case Kind::Reference:
        require(0);
        if (_fault.empty()) {
          sim::ReferenceDescription& reference = Current();
          if (frame.alias == Frame::Alias::Absent) reference.alias = reference.id;
          if (frame.alias == Frame::Alias::Null) reference.alias.reset();
        }
        break;
      case Kind::Instance:
        require(0);
        require(1);
        break;
      case Kind::Root:
        require(0);
        break;
      case Kind::Folder:
        if (frame.count != 2)
          Fail(path, "must hold two flags, [first, second], holds " + std::to_string(frame.count));
        else if (!frame.folderFault.empty() && _fault.empty())
          _fault = frame.folderFault;
        break;
      default:
        break;
    }
    _frames.pop_back();
    return true;
  }

  const std::string& _text;
  const std::string& _source;
  sim::ProductStructure& _structure;
  std::vector<Frame> _frames;
  std::size_t _skipped = 0;  // the depth inside a value passed over
  std::vector<bool> _hasTree;
  std::string* _string = nullptr;  // the string of the event being read
  bool _flag = false;              // the boolean of the event being read
  std::string _syntax;
  std::string _fault;
};

}  // namespace

void NameOwnTrees(sim::ProductStructure& structure, const std::vector<bool>& hasTree) {
  if (std::find(hasTree.begin(), hasTree.end(), false) == hasTree.end()) return;
  // By the names in the roots, which stay in place: no root is added.
  std::unordered_set<std::string_view> names;
  names.reserve(structure.roots.size());
  for (std::size_t i = 0; i < structure.roots.size(); ++i)
    if (hasTree[i]) names.insert(structure.roots[i].tree);
  for (std::size_t i = 0; i < structure.roots.size(); ++i) {
    if (hasTree[i]) continue;
    std::string name = "(" + structure.roots[i].reference + ")";
    while (names.count(name)) name += "'";
    structure.roots[i].tree = std::move(name);
    names.insert(structure.roots[i].tree);
  }
}

bool ReadFullStructure(const std::string& text, const std::string& source,
                       sim::ProductStructure& structure, std::string& error) {
  sim::ProductStructure read;
  EventReader reader(text, source, read);
  if (!json::sax_parse(text, &reader)) {
    error = reader.SyntaxError();
    return false;
  }
  if (!reader.ContentFault().empty()) {
    error = source + ": " + reader.ContentFault();
    return false;
  }
  NameOwnTrees(read, reader.HasTree());
  structure = std::move(read);
  return true;
}

}  // namespace structure
