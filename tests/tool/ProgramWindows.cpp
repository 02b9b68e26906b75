#include <windows.h>

#include <atomic>
#include <stdexcept>

#include "Program.h"
#include "ProgramPlatform.h"

namespace tooltest {

namespace {

// One argument as the C runtime of the program splits its command line:
// quoted where it is empty or holds a blank or a quote, each quote
// escaped, and the backslashes before a quote or the closing quote doubled.
void AppendQuoted(std::string& line, const std::string& argument) {
  if (!argument.empty() && argument.find_first_of(" \t\n\v\"") == std::string::npos) {
    line += argument;
    return;
  }
  line += '"';
  std::size_t backslashes = 0;
  for (const char character : argument) {
    if (character == '\\') {
      ++backslashes;
      continue;
    }
    if (character == '"') backslashes = backslashes * 2 + 1;
    line.append(backslashes, '\\');
    backslashes = 0;
    line += character;
  }
  line.append(backslashes * 2, '\\');
  line += '"';
}

std::string LastError(const std::string& what) {
  return what + ": error " + std::to_string(GetLastError());
}

// A handle that the started program inherits, closed at the end of scope.
class InheritedFile {
 public:
  InheritedFile(const std::string& path, bool writing) : _none(path == kClosedOutput) {
    if (_none) return;  // the program gets no handle
    SECURITY_ATTRIBUTES inherit{};
    inherit.nLength = sizeof inherit;
    inherit.bInheritHandle = TRUE;
    // A folder opens too, as it does on POSIX systems: reading it fails.
    _handle = CreateFileA(path.c_str(), writing ? GENERIC_WRITE : GENERIC_READ,
                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &inherit,
                          writing ? CREATE_ALWAYS : OPEN_EXISTING,
                          writing ? FILE_ATTRIBUTE_NORMAL : FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  }
  ~InheritedFile() {
    if (_handle != INVALID_HANDLE_VALUE) CloseHandle(_handle);
  }
  InheritedFile(const InheritedFile&) = delete;
  InheritedFile& operator=(const InheritedFile&) = delete;

  HANDLE Get() const { return _handle; }
  bool Open() const { return _none || _handle != INVALID_HANDLE_VALUE; }

 private:
  bool _none;
  HANDLE _handle = INVALID_HANDLE_VALUE;
};

}  // namespace

std::filesystem::path MakeScratchDirectory(const std::string& prefix) {
  static std::atomic<unsigned> made{0};
  const std::filesystem::path temporary = std::filesystem::temp_directory_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    // Unique among this program's folders and, with the process id and the
    // clock, among other programs'; create_directory tells a taken name.
    const unsigned long long tag =
        GetTickCount64() * 1000003ULL + GetCurrentProcessId() * 7919ULL + made++;
    std::filesystem::path folder = temporary / (prefix + std::to_string(tag % 1000000000ULL));
    std::error_code error;
    if (std::filesystem::create_directory(folder, error)) return folder;
  }
  throw std::runtime_error("cannot make a scratch directory");
}

bool RunWithFiles(const std::vector<std::string>& words, const std::string& inPath,
                  const std::string& outPath, const std::string& errPath, int& exitCode,
                  std::string& error) {
  const InheritedFile in(inPath, false);
  const InheritedFile out(outPath, true);
  const InheritedFile err(errPath, true);
  for (const auto* file : {&in, &out, &err}) {
    if (!file->Open()) {
      error = LastError(file == &in ? inPath : file == &out ? outPath : errPath);
      return false;
    }
  }
  std::string line;
  for (const std::string& word : words) {
    if (!line.empty()) line += ' ';
    AppendQuoted(line, word);
  }
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = in.Get();
  startup.hStdOutput = out.Get();
  startup.hStdError = err.Get();
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(words[0].c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                      &startup, &process)) {
    error = LastError("CreateProcess");
    return false;
  }
  CloseHandle(process.hThread);
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD code = 0;
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hProcess);
  // An exception's status (0xC0000005 for an access violation) is no exit
  // code of the program's own.
  exitCode = code >= 0xC0000000UL ? -1 : static_cast<int>(code);
  return true;
}

}  // namespace tooltest
