// Conversion of a parsed structure file into the host's structure model,
// member by member, with the JSON path of the first member that is wrong.
#include "structure/StructureJson.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <unordered_set>

#include "structure/ShownText.h"
#include "structure/StructureFile.h"

namespace structure {

namespace {

using nlohmann::json;

std::string Member(const std::string& path, const char* key) {
  return path.empty() ? std::string(key) : path + "." + key;
}

std::string Element(const std::string& path, std::size_t index) {
  return path + "[" + std::to_string(index) + "]";
}

}  // namespace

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

// Collects the first fault; every later check is skipped once one is found.
class Reader {
 public:
  bool Failed() const { return !_error.empty(); }
  const std::string& Error() const { return _error; }

  void Fail(const std::string& path, const std::string& message) {
    if (!Failed()) _error = (path.empty() ? std::string("top level") : path) + ": " + message;
  }

  bool Expect(const json& value, json::value_t type, const char* what, const std::string& path) {
    if (Failed()) return false;
    if (value.type() == type) return true;
    Fail(path, std::string("must be ") + what + ", is " + Describe(value));
    return false;
  }
  // The same for the object's member key: its path is made only for the
  // error, not for each of a large file's members.
  bool ExpectMember(const json& value, json::value_t type, const char* what,
                    const std::string& path, const char* key) {
    if (Failed()) return false;
    if (value.type() == type) return true;
    return Expect(value, type, what, Member(path, key));
  }

  // An object whose members are all among the known keys.
  bool ExpectObject(const json& value, const std::string& path,
                    std::initializer_list<const char*> keys) {
    if (!Expect(value, json::value_t::object, "an object", path)) return false;
    for (const auto& item : value.items()) {
      bool known = false;
      for (const char* key : keys) known = known || item.key() == key;
      if (!known) {
        std::string expected;
        for (const char* key : keys) expected += std::string(expected.empty() ? "" : ", ") + key;
        Fail(Member(path, Escaped(item.key()).c_str()),
             "unknown member; expected one of " + expected);
        return false;
      }
    }
    return true;
  }

  // A required or optional string member; false when absent or wrong.
  bool String(const json& object, const char* key, const std::string& path, std::string& out,
              bool required) {
    const auto found = object.find(key);
    if (found == object.end()) {
      if (required) Fail(path, std::string("lacks the member \"") + key + "\"");
      return false;
    }
    if (!ExpectMember(*found, json::value_t::string, "a string", path, key)) return false;
    out = found->get<std::string>();
    return true;
  }

  // An id: the paths and the commands split on '/' and on blanks, a word of
  // a script that starts with '#' starts a comment, and a control character
  // would cut or garble the id where the host hands it on as a C string.
  bool Id(const json& object, const char* key, const std::string& path, std::string& out) {
    if (!String(object, key, path, out, true)) return false;
    const std::string fault = IdFault(out);
    if (!fault.empty()) {
      Fail(Member(path, key), Quoted(out) + " is no id: " + fault);
      return false;
    }
    return true;
  }

  void Bool(const json& object, const char* key, const std::string& path, bool& out) {
    const auto found = object.find(key);
    if (found == object.end()) return;
    if (ExpectMember(*found, json::value_t::boolean, "true or false", path, key))
      out = found->get<bool>();
  }

  // An optional array member; null when absent or wrong.
  const json* Array(const json& object, const char* key, const std::string& path, bool required) {
    const auto found = object.find(key);
    if (found == object.end()) {
      if (required) Fail(path, std::string("lacks the member \"") + key + "\"");
      return nullptr;
    }
    return ExpectMember(*found, json::value_t::array, "an array", path, key) ? &*found : nullptr;
  }

 private:
  static std::string Describe(const json& value) {
    if (value.is_boolean()) return "a boolean";
    if (value.is_number()) return "a number";
    if (value.is_null()) return "null";
    if (value.is_array()) return "an array";
    if (value.is_object()) return "an object";
    return "a string";
  }

  std::string _error;
};

void ConvertInstance(Reader& reader, const json& value, const std::string& path,
                     sim::InstanceSpec& instance) {
  if (!reader.ExpectObject(value, path, {"id", "of", "component"})) return;
  reader.Id(value, "id", path, instance.id);
  reader.Id(value, "of", path, instance.of);
  reader.Bool(value, "component", path, instance.component);
}

void ConvertFolder(Reader& reader, const json& object, const std::string& path,
                   sim::ReferenceSpec& reference) {
  const json* folder = reader.Array(object, "folder", path, false);
  if (!folder) return;
  const std::string folderPath = Member(path, "folder");
  if (folder->size() != 2) {
    reader.Fail(folderPath,
                "must hold two flags, [first, second], holds " + std::to_string(folder->size()));
    return;
  }
  for (std::size_t i = 0; i < 2; ++i)
    if (!reader.Expect((*folder)[i], json::value_t::boolean, "true or false",
                       Element(folderPath, i)))
      return;
  reference.folderFirst = (*folder)[0].get<bool>();
  reference.folderSecond = (*folder)[1].get<bool>();
}

void ConvertReference(Reader& reader, const json& value, const std::string& path,
                      sim::ReferenceSpec& reference) {
  if (!reader.ExpectObject(value, path, {"id", "instances", "alias", "folder", "component"}))
    return;
  reader.Id(value, "id", path, reference.id);
  reference.alias = reference.id;
  const auto alias = value.find("alias");
  if (alias != value.end() && alias->is_null()) {
    reference.alias.reset();
  } else {
    std::string text;
    if (reader.String(value, "alias", path, text, false)) reference.alias = text;
  }
  ConvertFolder(reader, value, path, reference);
  reader.Bool(value, "component", path, reference.component);
  if (const json* instances = reader.Array(value, "instances", path, false)) {
    const std::string instancesPath = Member(path, "instances");
    reference.instances.reserve(instances->size());
    for (std::size_t i = 0; i < instances->size() && !reader.Failed(); ++i) {
      reference.instances.emplace_back();
      ConvertInstance(reader, (*instances)[i], Element(instancesPath, i),
                      reference.instances.back());
    }
  }
}

void ConvertRoot(Reader& reader, const json& value, const std::string& path, sim::RootSpec& root,
                 bool& hasTree) {
  if (!reader.ExpectObject(value, path, {"reference", "tree"})) return;
  reader.Id(value, "reference", path, root.reference);
  hasTree = reader.String(value, "tree", path, root.tree, false);
}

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

bool ConvertStructure(const json& document, sim::ProductStructure& structure, std::string& error) {
  Reader reader;
  sim::ProductStructure converted;
  std::vector<bool> hasTree;
  if (reader.ExpectObject(document, "", {"references", "roots"})) {
    if (const json* references = reader.Array(document, "references", "", true))
      for (std::size_t i = 0; i < references->size() && !reader.Failed(); ++i) {
        converted.references.emplace_back();
        ConvertReference(reader, (*references)[i], Element("references", i),
                         converted.references.back());
      }
    if (const json* roots = reader.Array(document, "roots", "", true))
      for (std::size_t i = 0; i < roots->size() && !reader.Failed(); ++i) {
        converted.roots.emplace_back();
        bool named = false;
        ConvertRoot(reader, (*roots)[i], Element("roots", i), converted.roots.back(), named);
        hasTree.push_back(named);
      }
  }
  if (reader.Failed()) {
    error = reader.Error();
    return false;
  }
  NameOwnTrees(converted, hasTree);
  structure = std::move(converted);
  return true;
}

}  // namespace structure
