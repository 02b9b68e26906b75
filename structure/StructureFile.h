// Structure files: a product structure stated as JSON, read into the model
// that the builders of sim/nav/ProductStructure.h make.
//
//   sim::ProductStructure structure;
//   std::string error;
//   if (!sim::ReadStructureFile("bike.json", structure, error)) {
//     std::fprintf(stderr, "%s\n", error.c_str());  // "bike.json:3:7: ..."
//     return 2;
//   }
//   host.Load(structure);
//
// The file holds one object:
//
//   {"references": [{"id": "Bike", "instances": [{"id": "Wheel.1", "of": "Wheel"}]},
//                   {"id": "Wheel", "alias": null, "folder": [false, true],
//                    "component": false}],
//    "roots": [{"reference": "Bike", "tree": "Main"}]}
//
// A reference's alias defaults to its id (null: no alias interface), its
// folder flags to [false, false], its component interface to present; an
// instance's component interface too. A root without tree gets a tree of its
// own. Everything that the host's Load would refuse is refused here, before
// anything is built: a syntax error with its line and column, and every
// other fault with its JSON path, such as references[2].instances[0].of.
#ifndef STRUCTURE_STRUCTUREFILE_H
#define STRUCTURE_STRUCTUREFILE_H

#include <cstddef>
#include <string>

#include "sim/nav/ProductStructure.h"

namespace structure {

class InputFile;

// Ids longer than this are refused: an id is a part's name and a word of a
// script's paths, which a line of a script must hold many of.
constexpr std::size_t kMaxIdBytes = 1024;

// Reads the file at path, gzip-compressed or not, up to kMaxJsonFileBytes
// (InputFile.h) of its text. On failure leaves structure as it was and sets
// error to one line that starts with the path and the place of the fault.
bool ReadStructureFile(const std::string& path, sim::ProductStructure& structure,
                       std::string& error);

// The same for a file open already, which source names.
bool ReadStructureInput(InputFile& input, const std::string& source,
                        sim::ProductStructure& structure, std::string& error);

// The same for text already read; source names it in the error.
bool ParseStructure(const std::string& text, const std::string& source,
                    sim::ProductStructure& structure, std::string& error);

}  // namespace structure

#endif
