/*
 * Opens, empties, writes and closes a file through plain POSIX calls.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "soak/RawFile.h"

namespace soak {

int OpenEmptied(const std::string& path) {
  return open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
}

// Truncating leaves the offset where it was, so without the seek the next write would leave a gap
// of zeros at the start.
bool Empty(int fd) { return ftruncate(fd, 0) == 0 && lseek(fd, 0, SEEK_SET) == 0; }

bool WriteAll(int fd, const void* data, std::size_t size) {
  const char* next = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t written = write(fd, next, size);
    // A signal came before any byte was taken; the same range is tried again.
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    next += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

void CloseFile(int fd) { close(fd); }

}  // namespace soak
