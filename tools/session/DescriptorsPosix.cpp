// The front ends' descriptors on POSIX systems.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "Descriptors.h"

namespace plmsim {

int OpenForReading(const std::string& path) { return open(path.c_str(), O_RDONLY | O_CLOEXEC); }

void CloseDescriptor(int fd) { close(fd); }

std::ptrdiff_t ReadSome(int fd, char* buffer, std::size_t size) {
  ssize_t count = 0;
  do count = read(fd, buffer, size);
  while (count < 0 && errno == EINTR);
  return count;
}

}  // namespace plmsim
