// The front ends' descriptors on Windows, through the C runtime's.
#include <fcntl.h>
#include <io.h>

#include <climits>

#include "Descriptors.h"

namespace plmsim {

// The C runtime keeps descriptors 0, 1 and 2 for the standard streams
// whether the program was given them or not (one without a handle is
// marked so, and writing to it fails): a file that the program opens never
// takes their numbers.
void KeepStandardDescriptors() {}

int OpenForReading(const std::string& path) {
  return _open(path.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
}

void CloseDescriptor(int fd) { _close(fd); }

std::ptrdiff_t ReadSome(int fd, char* buffer, std::size_t size) {
  const unsigned int count = size > INT_MAX ? INT_MAX : static_cast<unsigned int>(size);
  return _read(fd, buffer, count);
}

}  // namespace plmsim
