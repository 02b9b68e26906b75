/*
 * Sends the registry's "STDERR" trace to a file or, when standard error is a terminal, through a
 * stream that decorates its lines. That stream is a glibc cookie stream: stdio hands its output to
 * WriteMarked, and closing it frees the Marked it carries. Open must come first; Written then
 * tells whether a named file took everything.
 */
#include "TraceOutput.h"

#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "sim/core/TraceRegistry.h"

namespace plmsim {

namespace {

constexpr const char kDim[] = "\033[2m";
constexpr const char kPlain[] = "\033[0m";

// The decoration of each line written to standard error.
struct Marked {
  const char* before;
  const char* after;
  bool lineStart = true;
};

// A write may begin or end in the middle of a line, so lineStart is kept in the cookie between
// calls. With the mark "trace: ", the writes "ab" and "c\nd" come out as "trace: abc\ntrace: d".
ssize_t WriteMarked(void* cookie, const char* data, size_t size) {
  auto* marked = static_cast<Marked*>(cookie);
  std::size_t done = 0;
  while (done < size) {
    if (marked->lineStart) std::fputs(marked->before, stderr);
    const void* end = std::memchr(data + done, '\n', size - done);
    const std::size_t length =
        end ? static_cast<std::size_t>(static_cast<const char*>(end) - (data + done)) : size - done;
    std::fwrite(data + done, 1, length, stderr);
    done += length;
    marked->lineStart = end != nullptr;
    if (end) {
      std::fputs(marked->after, stderr);
      std::fputc('\n', stderr);
      ++done;
    }
  }
  std::fflush(stderr);
  return static_cast<ssize_t>(size);
}

int CloseMarked(void* cookie) {
  delete static_cast<Marked*>(cookie);
  return 0;
}

// NO_COLOR counts when set and not empty.
bool NoColor() {
  const char* value = std::getenv("NO_COLOR");
  return value && *value;
}

}  // namespace

TraceOutput::~TraceOutput() {
  if (!_file) return;
  // Before the close, so that the registry is not left with a closed stream.
  sim::TraceRegistry::Get().Redirect("STDERR", nullptr);
  std::fclose(_file);
}

bool TraceOutput::Open(const std::string& path, std::string& error) {
  if (!path.empty()) {
    _file = std::fopen(path.c_str(), "w");
    if (!_file) {
      error = path + ": cannot write the trace there";
      return false;
    }
    _path = path;
  } else {
    // Standard error that goes to a file or a pipe stays undecorated: nothing is redirected and
    // _file remains null.
    if (!isatty(STDERR_FILENO)) return true;
    auto* marked = NoColor() ? new Marked{"trace: ", ""} : new Marked{kDim, kPlain};
    _file = fopencookie(marked, "w", {nullptr, WriteMarked, nullptr, CloseMarked});
    if (!_file) {
      // No stream exists to call CloseMarked, so the cookie is freed here.
      delete marked;
      return true;  // undecorated, then
    }
  }
  // One line at a time: a session's trace is readable while it runs.
  std::setvbuf(_file, nullptr, _IOLBF, 0);
  sim::TraceRegistry::Get().Redirect("STDERR", _file);
  return true;
}

bool TraceOutput::Written(std::string& error) {
  if (!_file || _path.empty()) return true;
  // Cleared so that an older error is not given as the reason. If an earlier write failed and this
  // flush succeeds, the message names no reason.
  errno = 0;
  const bool flushed = std::fflush(_file) == 0;
  if (flushed && !std::ferror(_file)) return true;
  error = _path + ": cannot write the trace";
  if (!flushed && errno != 0) error += std::string(": ") + std::strerror(errno);
  return false;
}

}  // namespace plmsim
