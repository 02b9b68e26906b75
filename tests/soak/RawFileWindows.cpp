/*
 * Opens, empties, writes and closes a file through the C runtime's low-level calls on Windows.
 */
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <climits>

#include "soak/RawFile.h"

namespace soak {

// Binary: the decisions are bytes, which text mode would change.
int OpenEmptied(const std::string& path) {
  return _open(path.c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY | _O_NOINHERIT,
               _S_IREAD | _S_IWRITE);
}

// Resizing does not move the file position, so the seek is what brings the next write to the
// start.
bool Empty(int fd) { return _chsize_s(fd, 0) == 0 && _lseeki64(fd, 0, SEEK_SET) == 0; }

bool WriteAll(int fd, const void* data, std::size_t size) {
  const char* next = static_cast<const char*>(data);
  while (size > 0) {
    // The call returns its count as an int, so one write is capped at INT_MAX bytes and the loop
    // sends the rest.
    const unsigned int chunk = size > INT_MAX ? INT_MAX : static_cast<unsigned int>(size);
    const int written = _write(fd, next, chunk);
    if (written <= 0) return false;
    next += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

void CloseFile(int fd) { _close(fd); }

}  // namespace soak
