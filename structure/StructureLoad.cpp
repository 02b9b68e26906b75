#include "structure/StructureLoad.h"

#include <algorithm>
#include <cctype>

#include "structure/InputFile.h"
#include "structure/StepStructure.h"
#include "structure/StructureFile.h"

namespace structure {

namespace {

const char kStepMagic[] = "ISO-10303-21;";

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

bool HasStepExtension(const std::string& path) {
  const std::size_t dot = path.find_last_of("./");
  if (dot == std::string::npos || path[dot] != '.') return false;
  const std::string extension = Lower(path.substr(dot));
  return extension == ".stp" || extension == ".step" || extension == ".p21";
}

// After a byte order mark and blanks, if any.
bool BeginsWithStepMagic(std::string_view head) {
  std::size_t start = head.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
  start = std::min(head.find_first_not_of(" \t\r\n", start), head.size());
  return head.substr(start, sizeof kStepMagic - 1) == kStepMagic;
}

}  // namespace

std::string NameInsideCompressed(const std::string& path) {
  const std::string lower = Lower(path);
  const auto endsWith = [&](const std::string& end) {
    return lower.size() > end.size() &&
           lower.compare(lower.size() - end.size(), end.size(), end) == 0;
  };
  if (endsWith(".gz")) return path.substr(0, path.size() - 3);
  if (endsWith(".stpz")) return path.substr(0, path.size() - 1);
  return path;
}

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
                       std::vector<std::string>& warnings, std::string& error,
                       std::vector<std::string>* files, LoadProgress* progress) {
  if (files) files->assign(1, path);
  // One open: the kind is told from the first bytes, which stay there for
  // the reader, so that a pipe loses none of them.
  InputFile input;
  std::string fault;
  if (!input.Open(path, InputFile::Role::Named, fault)) {
    error = path + ": " + fault;
    return false;
  }
  input.Watch(progress, 1, path);
  const std::string head(input.Head());
  if (input.Failed(fault)) {
    error = path + ": " + fault;
    return false;
  }
  const std::string utf16 = Utf16Fault(head, "the file");
  if (!utf16.empty()) {
    error = path + ": " + utf16;
    return false;
  }
  const std::string named = input.Compressed() ? NameInsideCompressed(path) : path;
  if (KindOfStructure(named, head) == StructureKind::Json)
    return ReadStructureInput(input, path, structure, error);
  // A file named as STEP that is not: refused before the parser sees it.
  if (!BeginsWithStepMagic(head)) {
    error = path + ": not a STEP file: it does not begin with \"" + kStepMagic + "\"";
    return false;
  }
  return ReadStepInput(input, path, structure, warnings, error, files, progress);
}

bool IsStepText(std::string_view head) { return BeginsWithStepMagic(head); }

std::string Utf16Fault(std::string_view head, const std::string& what) {
  const std::string_view mark = head.substr(0, 2);
  if (mark != "\xFF\xFE" && mark != "\xFE\xFF") return {};
  return std::string("UTF-16 text (it begins with the byte-order mark ") +
         (mark[0] == '\xFF' ? "FF FE" : "FE FF") + "): save " + what + " as UTF-8";
}

}  // namespace structure
