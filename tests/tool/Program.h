// Runs plmcopy-sim as a user would, in a scratch directory of its own.
#ifndef TESTS_TOOL_PROGRAM_H
#define TESTS_TOOL_PROGRAM_H

#include <filesystem>
#include <string>
#include <vector>

namespace tooltest {

struct ProgramRun {
  int exitCode = -1;  // -1: ended by a signal, or on Windows by an exception
  std::string out;
  std::string err;
};

// A directory under the system's temporary directory, removed with its
// contents at destruction.
class Scratch {
 public:
  Scratch();
  ~Scratch();
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  const std::filesystem::path& Dir() const { return _dir; }
  // Writes text into the named file and gives its path.
  std::string Write(const std::string& name, const std::string& text) const;

 private:
  std::filesystem::path _dir;
};

// The system's empty device: reads give nothing, writes are taken.
#if defined(_WIN32)
constexpr const char kNullDevice[] = "NUL";
#else
constexpr const char kNullDevice[] = "/dev/null";
#endif

// Runs the program with the arguments; standard input comes from stdinFile.
// Standard output goes to stdoutFile when one is named, and is not read back
// then (it may be a device such as /dev/full).
ProgramRun RunProgram(const Scratch& scratch, const std::vector<std::string>& arguments,
                      const std::string& stdinFile = kNullDevice,
                      const std::string& stdoutFile = std::string());

// The same with another program.
ProgramRun RunProgramAt(const std::string& program, const Scratch& scratch,
                        const std::vector<std::string>& arguments,
                        const std::string& stdoutFile = std::string());

std::string ReadFile(const std::string& path);

// A file of the tests' data folder.
std::string ToolData(const std::string& name);

// The text's lines, without their line feeds.
std::vector<std::string> Lines(const std::string& text);

// A device that refuses every write as a full disk does, for the tests of
// lost output, and why they are skipped where there is none.
#if defined(_WIN32)
constexpr const char kNoFullDevice[] = "Windows has no device that refuses writes as a full disk";
inline bool FullDeviceExists() { return false; }
#else
constexpr const char kNoFullDevice[] = "no /dev/full on this system";
inline bool FullDeviceExists() { return std::filesystem::exists("/dev/full"); }
#endif

}  // namespace tooltest

#endif
