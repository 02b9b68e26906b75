#include <windows.h>

#include "support/LoadedLibrary.h"

namespace plmtest {

namespace {

std::string LastError(const char* what) {
  return std::string(what) + " failed, error " + std::to_string(GetLastError());
}

HMODULE Module(void* handle) { return static_cast<HMODULE>(handle); }

}  // namespace

// A DLL resolves its imports when it is loaded.
LoadedLibrary::LoadedLibrary(const std::string& file) : _handle(LoadLibraryA(file.c_str())) {
  if (!_handle) _error = LastError("LoadLibrary");
}

LoadedLibrary::~LoadedLibrary() {
  if (_handle) FreeLibrary(Module(_handle));
}

void* LoadedLibrary::Symbol(const char* name) {
  if (!_handle) return nullptr;
  // The exported function's address, as the host takes it.
  void* symbol = reinterpret_cast<void*>(GetProcAddress(Module(_handle), name));
  if (!symbol) _error = LastError("GetProcAddress");
  return symbol;
}

bool LoadedLibrary::Unload() {
  if (!_handle) return true;
  const bool unloaded = FreeLibrary(Module(_handle)) != 0;
  if (!unloaded) _error = LastError("FreeLibrary");
  _handle = nullptr;
  return unloaded;
}

}  // namespace plmtest
