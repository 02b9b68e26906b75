// STEP assemblies read into the host's product structure, single-file or
// distributed over files that document references name.
//
//   sim::ProductStructure structure;
//   std::vector<std::string> warnings;
//   std::string error;
//   if (!structure::ReadStepStructure("as1.stp", structure, warnings, error)) ...
//
// One reference per product definition, one instance per next assembly
// usage occurrence, and a root, in a tree of its own, for each product
// definition that no assembly uses and that has children or a shape. A
// definition without children whose document file names a STEP file takes
// its structure from that file's top product, the file looked for by its
// base name beside the one that names it (ReferencedFiles.h); each file is
// read once, up to kMaxStepFileBytes. Ids follow the id rule and are unique
// (StepNames.h; README, "STEP files").
#ifndef STRUCTURE_STEPSTRUCTURE_H
#define STRUCTURE_STEPSTRUCTURE_H

#include <string>
#include <vector>

#include "sim/nav/ProductStructure.h"

namespace structure {

// Reads the file at path and the files it references. A referenced file
// that cannot be taken in, is read under another case or lies outside the
// folder adds one line to warnings, however many products name it. On
// failure leaves structure as it was and sets error to one line that starts
// with the file at fault.
bool ReadStepStructure(const std::string& path, sim::ProductStructure& structure,
                       std::vector<std::string>& warnings, std::string& error);

class InputFile;

class LoadProgress;

// The same for a file open already, which source names; files, where
// given, receives the paths of the referenced files looked for; progress,
// where given, hears of every block of the referenced files read (of
// input's, where input is watched).
bool ReadStepInput(InputFile& input, const std::string& source, sim::ProductStructure& structure,
                   std::vector<std::string>& warnings, std::string& error,
                   std::vector<std::string>* files = nullptr, LoadProgress* progress = nullptr);

// The same for text already read, which source names; referenced files are
// looked for beside source.
bool ParseStepStructure(const std::string& text, const std::string& source,
                        sim::ProductStructure& structure, std::vector<std::string>& warnings,
                        std::string& error);

}  // namespace structure

#endif
