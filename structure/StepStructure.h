// STEP assemblies read into the host's product structure, single-file or
// distributed over files that document references name.
//
//   sim::ProductStructure structure;
//   std::vector<std::string> warnings;
//   std::string error;
//   if (!sim::ReadStepStructure("as1.stp", structure, warnings, error)) ...
//
// One reference per product definition, one instance per next assembly
// usage occurrence, and a root, in a tree of its own, for each product
// definition that no assembly uses and that has children or a shape. A
// definition without children whose document file names a STEP file beside
// it takes its structure from that file's top product; each file is read
// once. Ids are made path-safe and unique (README, "STEP files").
#ifndef STRUCTURE_STEPSTRUCTURE_H
#define STRUCTURE_STEPSTRUCTURE_H

#include <string>
#include <vector>

#include "sim/nav/ProductStructure.h"

namespace structure {

// Reads the file at path and the files it references. A referenced file
// that cannot be read, or that lies outside path's folder, adds one line to
// warnings. On failure leaves structure as it was and sets error to one line
// that starts with the file at fault.
bool ReadStepStructure(const std::string& path, sim::ProductStructure& structure,
                       std::vector<std::string>& warnings, std::string& error);

class InputFile;

// The same for a file open already, which source names; files, where
// given, receives the paths of the referenced files that were read.
bool ReadStepInput(InputFile& input, const std::string& source, sim::ProductStructure& structure,
                   std::vector<std::string>& warnings, std::string& error,
                   std::vector<std::string>* files = nullptr);

// The same for text already read, which source names; referenced files are
// looked for beside source.
bool ParseStepStructure(const std::string& text, const std::string& source,
                        sim::ProductStructure& structure, std::vector<std::string>& warnings,
                        std::string& error);

}  // namespace structure

#endif
