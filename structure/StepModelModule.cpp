// ReadStepContent in the program: loads the STEP reader's module at the
// first STEP file and hands the file to it. The module is looked for only
// where it was installed beside the program (PREFIX/bin/plmcopy-sim,
// PREFIX/lib/libplmcopy-step-reader.so) and where this build made it, by
// full path: never through the loader's search, so that no folder of the
// moment and no library path can stand in for it.
#include <dlfcn.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "structure/StepModel.h"

namespace structure {

namespace {

using Entry = decltype(&plmcopy_read_step_content);

std::vector<std::string> Places() {
  std::vector<std::string> places;
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error)
    places.push_back(
        (program.parent_path() / ".." / PLMCOPY_STEP_MODULE_INSTALLED).lexically_normal().string());
  places.emplace_back(PLMCOPY_STEP_MODULE_BUILT);
  return places;
}

struct Module {
  Entry entry = nullptr;
  std::string failure;
};

// Loaded once; the module stays until the process ends.
Module Load() {
  Module module;
  std::string tried;
  for (const std::string& place : Places()) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(place, error)) {
      tried += (tried.empty() ? "" : ", ") + place;
      continue;
    }
    void* handle = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      const char* why = dlerror();
      module.failure = why ? why : place;
      return module;
    }
    module.entry = reinterpret_cast<Entry>(dlsym(handle, "plmcopy_read_step_content"));
    if (!module.entry) module.failure = place + " has no plmcopy_read_step_content";
    return module;
  }
  module.failure = "not found (looked for " + tried + ")";
  return module;
}

}  // namespace

bool ReadStepContent(std::istream& in, const std::string& source, StepFileContent& content,
                     std::string& error) {
  static const Module module = Load();
  if (!module.entry) {
    error = "the STEP reader cannot be loaded: " + module.failure;
    return false;
  }
  return module.entry(in, source, content, error);
}

}  // namespace structure
