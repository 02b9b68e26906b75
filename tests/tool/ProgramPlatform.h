// What running a program as a user would needs of the system: POSIX
// systems (ProgramPosix.cpp) and Windows (ProgramWindows.cpp).
#ifndef TESTS_TOOL_PROGRAMPLATFORM_H
#define TESTS_TOOL_PROGRAMPLATFORM_H

#include <filesystem>
#include <string>
#include <vector>

namespace tooltest {

// A new, empty directory under the system's temporary directory, its name
// starting with prefix; throws std::runtime_error when none can be made.
std::filesystem::path MakeScratchDirectory(const std::string& prefix);

// Runs words[0] with the arguments words[1..], its standard input read from
// inPath and its standard output and error written to outPath and errPath
// (or no standard output where outPath is kClosedOutput, of Program.h),
// and waits for its end: true with its exit code (-1 when a signal or, on
// Windows, an exception ended it), or false with error set when it cannot
// be started.
bool RunWithFiles(const std::vector<std::string>& words, const std::string& inPath,
                  const std::string& outPath, const std::string& errPath, int& exitCode,
                  std::string& error);

}  // namespace tooltest

#endif
