/*
 * Holds one dlopen handle from load to unload and copies the loader's message as soon as a call
 * fails.
 */
#include <dlfcn.h>

#include "support/LoadedLibrary.h"

namespace plmtest {

namespace {

std::string LastError() {
  // Reading dlerror clears it, so its result is kept; null, when no error is pending, cannot
  // initialise a std::string.
  const char* error = dlerror();
  return error ? error : "";
}

}  // namespace

LoadedLibrary::LoadedLibrary(const std::string& file)
    : _handle(dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL)) {
  if (!_handle) _error = LastError();
}

LoadedLibrary::~LoadedLibrary() {
  if (_handle) dlclose(_handle);
}

void* LoadedLibrary::Symbol(const char* name) {
  void* symbol = _handle ? dlsym(_handle, name) : nullptr;
  if (!symbol) _error = LastError();
  return symbol;
}

bool LoadedLibrary::Unload() {
  if (!_handle) return true;
  const bool unloaded = dlclose(_handle) == 0;
  if (!unloaded) _error = LastError();
  // Cleared even when dlclose fails, so the destructor does not close it again.
  _handle = nullptr;
  return unloaded;
}

}  // namespace plmtest
