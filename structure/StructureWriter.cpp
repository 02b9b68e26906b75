#include "structure/StructureWriter.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace structure {

namespace {

using Json = nlohmann::ordered_json;

Json Reference(const sim::ReferenceSpec& reference) {
  Json object{{"id", reference.id}};
  if (!reference.alias)
    object["alias"] = nullptr;
  else if (*reference.alias != reference.id)
    object["alias"] = *reference.alias;
  if (reference.folderFirst || reference.folderSecond)
    object["folder"] = {reference.folderFirst, reference.folderSecond};
  if (!reference.component) object["component"] = false;
  if (!reference.instances.empty()) {
    Json instances = Json::array();
    for (const sim::InstanceSpec& instance : reference.instances) {
      Json item{{"id", instance.id}, {"of", instance.of}};
      if (!instance.component) item["component"] = false;
      instances.push_back(std::move(item));
    }
    object["instances"] = std::move(instances);
  }
  return object;
}

}  // namespace

void WriteStructureJson(const sim::ProductStructure& structure, std::ostream& out) {
  // One line per reference and per root keeps a large file short and each
  // reference easy to find and edit; each is written as it is made, so that
  // the text is never held whole.
  out << "{\n  \"references\": [";
  for (std::size_t r = 0; r < structure.references.size(); ++r)
    out << (r ? ",\n    " : "\n    ") << Reference(structure.references[r]).dump();
  out << (structure.references.empty() ? "],\n" : "\n  ],\n");
  out << "  \"roots\": [";
  for (std::size_t k = 0; k < structure.roots.size(); ++k) {
    const Json root{{"reference", structure.roots[k].reference}, {"tree", structure.roots[k].tree}};
    out << (k ? ",\n    " : "\n    ") << root.dump();
  }
  out << (structure.roots.empty() ? "]\n}\n" : "\n  ]\n}\n");
}

std::string WriteStructureJson(const sim::ProductStructure& structure) {
  std::ostringstream text;
  WriteStructureJson(structure, text);
  return text.str();
}

bool WriteStructureFile(const sim::ProductStructure& structure, const std::string& path,
                        std::string& error) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) {
    error = path + ": cannot write: " + std::strerror(errno);
    return false;
  }
  WriteStructureJson(structure, file);
  file.flush();
  if (!file) {
    error = path + ": cannot write";
    return false;
  }
  return true;
}

}  // namespace structure
