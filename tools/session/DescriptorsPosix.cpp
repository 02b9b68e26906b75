// The front ends' descriptors on POSIX systems.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "Descriptors.h"

namespace plmsim {

void KeepStandardDescriptors() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // open takes the lowest free number, which is this one, the lower ones
    // being open by now; dup2 puts it there all the same.
    const int null = open("/dev/null", fd == 0 ? O_WRONLY : O_RDONLY);
    if (null >= 0 && null != fd) {
      dup2(null, fd);
      close(null);
    }
  }
}

int OpenForReading(const std::string& path) { return open(path.c_str(), O_RDONLY | O_CLOEXEC); }

void CloseDescriptor(int fd) { close(fd); }

std::ptrdiff_t ReadSome(int fd, char* buffer, std::size_t size) {
  ssize_t count = 0;
  do count = read(fd, buffer, size);
  while (count < 0 && errno == EINTR);
  return count;
}

}  // namespace plmsim
