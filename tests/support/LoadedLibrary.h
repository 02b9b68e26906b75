// A library loaded at run time, as the host loads it: dlopen on POSIX
// systems (LoadedLibraryPosix.cpp), LoadLibrary on Windows
// (LoadedLibraryWindows.cpp).
#ifndef TESTS_SUPPORT_LOADEDLIBRARY_H
#define TESTS_SUPPORT_LOADEDLIBRARY_H

#include <string>

namespace plmtest {

class LoadedLibrary {
 public:
  // Loads the file, resolving every symbol now; Loaded() is false when it
  // cannot, and Error() says why.
  explicit LoadedLibrary(const std::string& file);
  // Unloads it if it is still loaded.
  ~LoadedLibrary();
  LoadedLibrary(const LoadedLibrary&) = delete;
  LoadedLibrary& operator=(const LoadedLibrary&) = delete;

  bool Loaded() const { return _handle != nullptr; }
  // The address of the exported symbol, null where the library exports
  // none of that name.
  void* Symbol(const char* name);
  // False, with Error() set, when the system refuses.
  bool Unload();
  const std::string& Error() const { return _error; }

 private:
  void* _handle = nullptr;
  std::string _error;
};

}  // namespace plmtest

#endif
