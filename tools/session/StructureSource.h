// Where a session's product structure comes from: a structure file, or the
// built-in sample when no file is named.
#ifndef PLMCOPY_SESSION_STRUCTURESOURCE_H
#define PLMCOPY_SESSION_STRUCTURESOURCE_H

#include <string>
#include <vector>

namespace sim {
struct ProductStructure;
}
namespace structure {
class LoadProgress;
}

namespace plmsim {

// Loads the file at path (JSON or STEP, told by its content), or the
// built-in sample when path is empty; false with error set (the loader's
// message, which names the file) when it does not load. warnings receive one
// line for each referenced file that a STEP assembly could not take in;
// files, where given, the path of every file read; progress, where given,
// hears of each block read and may stop the load.
bool LoadStructure(const std::string& path, sim::ProductStructure& structure,
                   std::vector<std::string>& warnings, std::string& error,
                   std::vector<std::string>* files = nullptr,
                   structure::LoadProgress* progress = nullptr);

// The same, with each warning printed on standard error.
bool LoadStructure(const std::string& path, sim::ProductStructure& structure, std::string& error);

// How the banner names the structure: the path, or the built-in sample.
std::string StructureName(const std::string& path);

}  // namespace plmsim

#endif
