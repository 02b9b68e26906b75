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

// Writes it to path; false with error set when the file cannot be written.
bool WriteStructureFile(const sim::ProductStructure& structure, const std::string& path,
                        std::string& error);

}  // namespace structure

#endif
