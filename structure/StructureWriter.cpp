#include "structure/StructureWriter.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

namespace structure {

namespace {

using Json = nlohmann::ordered_json;

// A reference's members but its instances.
Json ReferenceHead(const sim::ReferenceDescription& reference) {
  Json object{{"id", reference.id}};
  if (!reference.alias)
    object["alias"] = nullptr;
  else if (*reference.alias != reference.id)
    object["alias"] = *reference.alias;
  if (reference.folderFirst || reference.folderSecond)
    object["folder"] = {reference.folderFirst, reference.folderSecond};
  if (!reference.component) object["component"] = false;
  return object;
}

// The reference as one object, its instances last, each written as it is
// made: a root of a million children is never held as one document.
void WriteReference(const sim::ReferenceDescription& reference, std::ostream& out) {
  std::string head = ReferenceHead(reference).dump();
  if (reference.instances.empty()) {
    out << head;
    return;
  }
  head.pop_back();  // the closing brace
  out << head << ",\"instances\":[";
  for (std::size_t i = 0; i < reference.instances.size(); ++i) {
    const sim::InstanceDescription& instance = reference.instances[i];
    Json item{{"id", instance.id}, {"of", instance.of}};
    if (!instance.component) item["component"] = false;
    out << (i ? "," : "") << item.dump();
  }
  out << "]}";
}

}  // namespace

void WriteStructureJson(const sim::ProductStructure& structure, std::ostream& out) {
  // One line per reference and per root keeps a large file short and each
  // reference easy to find and edit; each is written as it is made, so that
  // the text is never held whole.
  out << "{\n  \"references\": [";
  for (std::size_t r = 0; r < structure.references.size(); ++r) {
    out << (r ? ",\n    " : "\n    ");
    WriteReference(structure.references[r], out);
  }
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
                        std::string& error, bool* opened) {
  if (opened) *opened = false;
  // A file that this export makes and cannot finish is removed: no half of
  // a structure file is left behind. What was there before (a device, a
  // pipe, a link to standard output) is left as it is.
  std::error_code code;
  const bool made = !std::filesystem::exists(std::filesystem::symlink_status(path, code));
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) {
    error = path + ": cannot write: " + std::strerror(errno);
    return false;
  }
  if (opened) *opened = true;
  errno = 0;
  WriteStructureJson(structure, file);
  file.flush();
  const bool flushed = static_cast<bool>(file);
  int reason = errno;
  errno = 0;
  file.close();
  if (flushed && file) return true;
  if (flushed) reason = errno;
  error = path + ": cannot write";
  if (reason != 0) error += std::string(": ") + std::strerror(reason);
  // Closed first: Windows removes no open file.
  if (made) std::filesystem::remove(path, code);
  return false;
}

}  // namespace structure
