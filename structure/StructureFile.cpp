// Reading a structure file: its size, its JSON syntax, then its content.
#include "structure/StructureFile.h"

#include "structure/InputFile.h"
#include "structure/PlainStructureJson.h"
#include "structure/StructureJson.h"

namespace structure {

namespace {

const char kJsonKind[] = "a JSON structure file";

// The text read into the model, by the plain reader where it can; the
// checks over the whole structure are still to be made.
bool ReadText(const std::string& text, const std::string& source, sim::ProductStructure& structure,
              std::string& error) {
  if (text.size() > kMaxJsonFileBytes) {
    error =
        source + ": larger than the limit of " + LimitText(kMaxJsonFileBytes) + " for " + kJsonKind;
    return false;
  }
  if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
    error = source + ": empty file; a structure file holds one JSON object";
    return false;
  }
  // Text of the plain form goes straight into the model; any other, each
  // faulty one among it, through the full reader, which tells the fault
  // with its place. Neither holds more than the text and its model.
  if (ReadPlainStructure(text, structure)) return true;
  structure = sim::ProductStructure();
  return ReadFullStructure(text, source, structure, error);
}

bool Check(sim::ProductStructure& model, const std::string& source,
           sim::ProductStructure& structure, std::string& error) {
  std::string fault;
  if (!CheckStructure(model, fault)) {
    error = source + ": " + fault;
    return false;
  }
  // A structure without a root would run with nothing to show or expand.
  if (model.roots.empty()) {
    error = source + ": roots: no copy roots; name at least one reference there";
    return false;
  }
  structure = std::move(model);
  return true;
}

}  // namespace

bool ParseStructure(const std::string& text, const std::string& source,
                    sim::ProductStructure& structure, std::string& error) {
  sim::ProductStructure model;
  return ReadText(text, source, model, error) && Check(model, source, structure, error);
}

bool ReadStructureInput(InputFile& input, const std::string& source,
                        sim::ProductStructure& structure, std::string& error) {
  std::string fault;
  if (!input.SetLimit(kMaxJsonFileBytes, kJsonKind, fault)) {
    error = source + ": " + fault;
    return false;
  }
  // In blocks up to the limit: a file whose size is not known beforehand (a
  // pipe, compressed data) is held to it all the same.
  std::string text;
  if (input.KnownSize() > 0) text.reserve(static_cast<std::size_t>(input.KnownSize()));
  char block[1 << 16];
  std::streamsize read = 0;
  while ((read = input.Stream().rdbuf()->sgetn(block, sizeof block)) > 0)
    text.append(block, static_cast<std::size_t>(read));
  if (input.Failed(fault)) {
    error = source + ": " + fault;
    return false;
  }
  sim::ProductStructure model;
  if (!ReadText(text, source, model, error)) return false;
  // The text goes before the checks take their tables.
  std::string().swap(text);
  return Check(model, source, structure, error);
}

bool ReadStructureFile(const std::string& path, sim::ProductStructure& structure,
                       std::string& error) {
  InputFile input;
  std::string fault;
  if (!input.Open(path, InputFile::Role::Named, fault)) {
    error = path + ": " + fault;
    return false;
  }
  return ReadStructureInput(input, path, structure, error);
}

}  // namespace structure
