/*
 * Checks that outputs do not replace inputs, and that what was written got through its stream.
 * Faults come back as a text, empty for none, or as false with a reason that may be empty.
 */
#include "OutputFiles.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <system_error>

namespace plmsim {

std::string OverwrittenInput(const std::vector<WrittenFile>& written,
                             const std::vector<ReadFile>& read) {
  for (const WrittenFile& output : written) {
    if (output.path.empty()) continue;
    for (const ReadFile& file : read) {
      std::error_code code;
      if (!std::filesystem::is_regular_file(file.path, code)) continue;
      // Compares the files and not the spelling of their paths, so links and relative paths match
      // too; an error counts as no match.
      if (!std::filesystem::equivalent(output.path, file.path, code)) continue;
      // "--trace" overwrites as "the trace" would.
      return output.option + " " + output.path + ": is " + file.what + " " + file.path +
             ", which the " + output.option.substr(2) + " would overwrite; name another file";
    }
  }
  return std::string();
}

bool StreamWritten(std::FILE* stream, std::string& reason) {
  errno = 0;
  const bool flushed = std::fflush(stream) == 0;
  reason.clear();
  // The error flag also catches an earlier failed write when this flush succeeds; the reason then
  // stays empty.
  if (flushed && !std::ferror(stream)) return true;
  if (!flushed && errno != 0) reason = std::string(": ") + std::strerror(errno);
  return false;
}

bool StreamClosed(std::FILE* stream, std::string& reason) {
  const bool written = StreamWritten(stream, reason);
  errno = 0;
  // fclose comes first in the test so that the stream is closed even after a failed write, whose
  // reason is kept.
  if (std::fclose(stream) == 0 || !written) return written;
  if (errno != 0) reason = std::string(": ") + std::strerror(errno);
  return false;
}

std::string StandardOutputFault() {
  std::cout.flush();
  std::string reason;
  if (StreamWritten(stdout, reason) && std::cout) return {};
  return "cannot write the standard output" + reason;
}

}  // namespace plmsim
