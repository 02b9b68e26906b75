#include "StructureSource.h"

#include "Sample.h"
#include "sim/io/StructureFile.h"

namespace plmsim {

bool LoadStructure(const std::string& path, sim::ProductStructure& structure, std::string& error) {
  return path.empty() ? sim::ParseStructure(SampleText(), SampleName(), structure, error)
                      : sim::ReadStructureFile(path, structure, error);
}

std::string StructureName(const std::string& path) { return path.empty() ? SampleName() : path; }

}  // namespace plmsim
