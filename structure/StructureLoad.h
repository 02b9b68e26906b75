// A structure file of any kind, told by its content: STEP where the text
// begins with "ISO-10303-21;", JSON where it begins with '{' or '[', and
// otherwise STEP where the name ends in .stp, .step or .p21 and JSON where
// it does not. Gzip-compressed data is read unpacked, its kind told the same
// way, by the name without .gz (x.stpZ: x.stp).
//
//   std::vector<std::string> warnings;
//   if (!sim::LoadStructureFile(path, structure, warnings, error)) ...
//   for (const std::string& warning : warnings) ...  // one line each
#ifndef STRUCTURE_STRUCTURELOAD_H
#define STRUCTURE_STRUCTURELOAD_H

#include <string>
#include <string_view>
#include <vector>

#include "sim/nav/ProductStructure.h"
#include "structure/LoadProgress.h"

namespace structure {

enum class StructureKind { Json, Step };

// The kind of the file whose text begins with head.
StructureKind KindOfStructure(const std::string& path, const std::string& head);

// The name that a compressed file's text goes by: without ".gz", and .stpZ
// as .stp.
std::string NameInsideCompressed(const std::string& path);

// Whether text that begins with head is STEP by its content.
bool IsStepText(std::string_view head);

// Where head begins with the byte-order mark of UTF-16 (FF FE or FE FF, as
// some editors write "Unicode" text), what the readers say of it, for the
// kind of text that what names: "UTF-16 text (it begins with the byte-order
// mark FF FE): save the script as UTF-8"; else empty. Every reader takes
// UTF-8 only, and would see such text as bytes of nothing it knows.
std::string Utf16Fault(std::string_view head, const std::string& what);

// Reads the file at path with the loader of its kind. On failure leaves
// structure as it was and sets error to one line that starts with the file
// at fault; warnings receive what was read around (STEP only). files, where
// given, receives the path of every file read: path and those it references.
// progress, where given, hears of every block read and may stop the load
// (LoadProgress.h).
bool LoadStructureFile(const std::string& path, sim::ProductStructure& structure,
                       std::vector<std::string>& warnings, std::string& error,
                       std::vector<std::string>* files = nullptr, LoadProgress* progress = nullptr);

}  // namespace structure

#endif
