// A product structure written as a structure file in our JSON, which
// ReadStructureFile reads back into the same structure.
#ifndef STRUCTURE_STRUCTUREWRITER_H
#define STRUCTURE_STRUCTUREWRITER_H

#include <ostream>
#include <string>

#include "sim/nav/ProductStructure.h"

namespace structure {

// The text of the file: members at their defaults are left out, trees are
// named, one reference to a line.
void WriteStructureJson(const sim::ProductStructure& structure, std::ostream& out);
std::string WriteStructureJson(const sim::ProductStructure& structure);

// Writes it to path; false with error set (the system's reason where it
// gives one) when the file cannot be written. opened, where given, tells
// whether the file could be opened at all or was cut short.
bool WriteStructureFile(const sim::ProductStructure& structure, const std::string& path,
                        std::string& error, bool* opened = nullptr);

}  // namespace structure

#endif
