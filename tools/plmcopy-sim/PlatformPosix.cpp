// The simulator's system calls on POSIX systems.
#include <unistd.h>

#include <cstring>

#include "Platform.h"

namespace plmsim {

namespace {

// The decoration of each line written to standard error.
struct Marked {
  const char* before;
  const char* after;
  bool lineStart = true;
};

// Works on one chunk at a time, and a chunk may end in the middle of a line. With before "[" and
// after "]", the chunk "a\nb" comes out as "[a]\n[b"; lineStart is then false, so the next chunk
// carries on that line without a second prefix.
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

}  // namespace

void UseBinaryStandardStreams() {}

bool IsTerminal(int fd) { return isatty(fd) != 0; }

std::FILE* OpenMarkedStandardError(const char* before, const char* after) {
  // Only the pointers are kept, so both strings must outlive the stream.
  auto* marked = new Marked{before, after};
  std::FILE* file = fopencookie(marked, "w", {nullptr, WriteMarked, nullptr, CloseMarked});
  // An opened stream owns marked, and CloseMarked frees it; without a stream no close will come.
  if (!file) delete marked;
  return file;
}

}  // namespace plmsim
