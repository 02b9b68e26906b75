#include "HugePages.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#if __has_include(<valgrind/valgrind.h>)
#include <valgrind/valgrind.h>
#endif

namespace plmsim {

namespace {

// A sanitizer's allocator, known when the program is compiled.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer) || \
    __has_feature(thread_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

}  // namespace

bool ServedByAChecker() {
#ifdef RUNNING_ON_VALGRIND
  return kSanitized || RUNNING_ON_VALGRIND != 0;
#else
  return kSanitized;
#endif
}

namespace {

#if defined(__linux__) && defined(__GLIBC__)
constexpr const char kTunable[] = "glibc.malloc.hugetlb=1";
// Every block from the heap, none mapped on its own: what a load frees (the
// reader's tables, the naming of ids) is taken again by the host's objects,
// where a block mapped on its own would be given back to the system and
// the host's objects faulted in anew.
constexpr const char kHeapOnly[] = "glibc.malloc.mmap_max=0";

// "always [madvise] never": huge pages for the memory that asks for them.
bool HugePagesOnRequest() {
  std::ifstream setting("/sys/kernel/mm/transparent_hugepage/enabled");
  std::string text;
  std::getline(setting, text);
  return text.find("[madvise]") != std::string::npos;
}
#endif

}  // namespace

bool WorthHugePages(const std::string& structurePath) {
  if (structurePath.empty()) return false;
  std::error_code error;
  // A file that cannot be measured sets the error instead of throwing, and counts as not worth it.
  const std::uintmax_t size = std::filesystem::file_size(structurePath, error);
  return !error && size >= (std::uintmax_t{1} << 20);
}

void RestartWithHugePages(char** argv) {
#if defined(__linux__) && defined(__GLIBC__)
  const char* tunables = std::getenv("GLIBC_TUNABLES");
  const std::string set = tunables ? tunables : "";
  if (set.find("glibc.malloc.hugetlb") != std::string::npos) return;
  if (ServedByAChecker() || !HugePagesOnRequest()) return;
  std::string added = set.empty() ? kTunable : set + ":" + kTunable;
  if (set.find("glibc.malloc.mmap_max") == std::string::npos) added += std::string(":") + kHeapOnly;
  if (setenv("GLIBC_TUNABLES", added.c_str(), 1) != 0) return;
  execv("/proc/self/exe", argv);
  // Reached only when execv fails: the run goes on in this process, with
  // the environment as it was.
  if (tunables)
    setenv("GLIBC_TUNABLES", set.c_str(), 1);
  else
    unsetenv("GLIBC_TUNABLES");
#else
  (void)argv;
#endif
}

}  // namespace plmsim
