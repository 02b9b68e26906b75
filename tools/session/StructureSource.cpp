/*
 * An empty path picks the built-in sample, parsed from memory; a non-empty one goes to the file
 * loader. The shorter overload wraps the fuller one.
 */
#include "StructureSource.h"

#include <cstdio>

#include "Sample.h"
#include "structure/StructureFile.h"
#include "structure/StructureLoad.h"

namespace plmsim {

bool LoadStructure(const std::string& path, sim::ProductStructure& structure,
                   std::vector<std::string>& warnings, std::string& error,
                   std::vector<std::string>* files, structure::LoadProgress* progress) {
  // Cleared before the choice, as the sample branch never touches files: a reused vector would
  // keep an earlier load's paths.
  if (files) files->clear();
  return path.empty()
             ? structure::ParseStructure(SampleText(), SampleName(), structure, error)
             : structure::LoadStructureFile(path, structure, warnings, error, files, progress);
}

bool LoadStructure(const std::string& path, sim::ProductStructure& structure, std::string& error) {
  std::vector<std::string> warnings;
  const bool loaded = LoadStructure(path, structure, warnings, error);
  // Printed before the result is returned, so a failed load still shows its warnings.
  for (const std::string& warning : warnings)
    std::fprintf(stderr, "warning: %s\n", warning.c_str());
  return loaded;
}

std::string StructureName(const std::string& path) { return path.empty() ? SampleName() : path; }

}  // namespace plmsim
