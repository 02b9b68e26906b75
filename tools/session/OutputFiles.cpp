#include "OutputFiles.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace plmsim {

std::string OverwrittenInput(const std::string& option, const std::string& path,
                             const std::vector<ReadFile>& read) {
  for (const ReadFile& file : read) {
    std::error_code code;
    if (!std::filesystem::is_regular_file(file.path, code)) continue;
    if (!std::filesystem::equivalent(path, file.path, code)) continue;
    // "--trace" overwrites as "the trace" would.
    return option + " " + path + ": is " + file.what + " " + file.path + ", which the " +
           option.substr(2) + " would overwrite; name another file";
  }
  return std::string();
}

bool StreamWritten(std::FILE* stream, std::string& reason) {
  errno = 0;
  const bool flushed = std::fflush(stream) == 0;
  reason.clear();
  if (flushed && !std::ferror(stream)) return true;
  if (!flushed && errno != 0) reason = std::string(": ") + std::strerror(errno);
  return false;
}

}  // namespace plmsim
