// Reading a structure file: its size, its JSON syntax, then its content.
#include "structure/StructureFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "structure/JsonDocument.h"
#include "structure/PlainStructureJson.h"
#include "structure/StructureJson.h"

namespace structure {

namespace {

std::string TooLarge(const std::string& path) {
  return path + ": larger than the limit of " + std::to_string(kMaxStructureFileBytes >> 20) +
         " MiB for a structure file";
}

}  // namespace

bool ParseStructure(const std::string& text, const std::string& source,
                    sim::ProductStructure& structure, std::string& error) {
  if (text.size() > kMaxStructureFileBytes) {
    error = TooLarge(source);
    return false;
  }
  if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
    error = source + ": empty file; a structure file holds one JSON object";
    return false;
  }
  std::string fault;
  sim::ProductStructure converted;
  // Text of the plain form goes straight into the model; any other, each
  // faulty one among it, through the parsed document, whose reader tells
  // the fault with its place.
  if (!ReadPlainStructure(text, converted)) {
    converted = sim::ProductStructure();
    nlohmann::json document;
    if (!ParseJsonDocument(text, source, document, error)) return false;
    if (!ConvertStructure(document, converted, fault)) {
      error = source + ": " + fault;
      return false;
    }
  }
  if (!CheckStructure(converted, fault)) {
    error = source + ": " + fault;
    return false;
  }
  structure = std::move(converted);
  return true;
}

bool ReadStructureFile(const std::string& path, sim::ProductStructure& structure,
                       std::string& error) {
  std::error_code code;
  if (std::filesystem::is_directory(path, code)) {
    error = path + ": is a directory, not a structure file";
    return false;
  }
  const std::uintmax_t size = std::filesystem::file_size(path, code);
  if (!code && size > kMaxStructureFileBytes) {
    error = TooLarge(path);
    return false;
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = path + ": cannot open: " + std::strerror(errno);
    return false;
  }
  // Read in pieces up to one byte past the limit: a file whose size is not
  // known beforehand (a pipe) is held to the same limit.
  std::string text;
  char buffer[1 << 16];
  while (file && text.size() <= kMaxStructureFileBytes) {
    file.read(buffer, sizeof buffer);
    text.append(buffer, static_cast<std::size_t>(file.gcount()));
  }
  if (file.bad()) {
    error = path + ": cannot read";
    return false;
  }
  return ParseStructure(text, path, structure, error);
}

}  // namespace structure
