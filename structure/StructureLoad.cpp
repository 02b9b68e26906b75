#include "structure/StructureLoad.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "structure/StructureFile.h"
#if PLMCOPY_WITH_STEP
#include "structure/StepStructure.h"
#endif

namespace structure {

namespace {

const char kStepMagic[] = "ISO-10303-21;";

bool HasStepExtension(const std::string& path) {
  const std::size_t dot = path.find_last_of("./");
  if (dot == std::string::npos || path[dot] != '.') return false;
  std::string extension = path.substr(dot);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".stp" || extension == ".step" || extension == ".p21";
}

// After a byte order mark and blanks, if any.
bool BeginsWithStepMagic(const std::string& head) {
  std::size_t start = head.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  start = std::min(head.find_first_not_of(" \t\r\n", start), head.size());
  return head.compare(start, sizeof kStepMagic - 1, kStepMagic) == 0;
}

}  // namespace

StructureKind KindOfStructure(const std::string& path, const std::string& head) {
  if (BeginsWithStepMagic(head)) return StructureKind::Step;
  // JSON begins with an object or an array, whatever the file is named;
  // other text is taken for what its name says.
  std::size_t start = head.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  start = head.find_first_not_of(" \t\r\n", start);
  if (start != std::string::npos && (head[start] == '{' || head[start] == '['))
    return StructureKind::Json;
  return HasStepExtension(path) ? StructureKind::Step : StructureKind::Json;
}

bool LoadStructureFile(const std::string& path, sim::ProductStructure& structure,
                       std::vector<std::string>& warnings, std::string& error) {
  std::string head(256, '\0');
  std::ifstream file(path, std::ios::binary);
  file.read(&head[0], static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<std::size_t>(std::max<std::streamsize>(file.gcount(), 0)));
  std::error_code code;
  const bool opened = file.is_open() && !std::filesystem::is_directory(path, code);
  file.close();
  if (KindOfStructure(path, head) == StructureKind::Json)
    return ReadStructureFile(path, structure, error);
  // A file named as STEP that is not: refused before the parser sees it.
  if (opened && !BeginsWithStepMagic(head)) {
    error = path + ": not a STEP file: it does not begin with \"" + kStepMagic + "\"";
    return false;
  }
#if PLMCOPY_WITH_STEP
  return ReadStepStructure(path, structure, warnings, error);
#else
  (void)warnings;
  error = path + ": a STEP file, and this build reads none (configure with PLMCOPY_WITH_STEP=ON)";
  return false;
#endif
}

}  // namespace structure
