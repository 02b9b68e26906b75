// The simulator's system calls on Windows, through the C runtime's
// descriptors.
#include <fcntl.h>
#include <io.h>

#include <climits>

#include "Platform.h"

namespace plmsim {

void UseBinaryStandardStreams() {
  _setmode(0, _O_BINARY);
  _setmode(1, _O_BINARY);
  _setmode(2, _O_BINARY);
}

bool IsTerminal(int fd) { return _isatty(fd) != 0; }

int OpenForReading(const std::string& path) {
  return _open(path.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
}

void CloseDescriptor(int fd) { _close(fd); }

std::ptrdiff_t ReadSome(int fd, char* buffer, std::size_t size) {
  const unsigned int count = size > INT_MAX ? INT_MAX : static_cast<unsigned int>(size);
  return _read(fd, buffer, count);
}

// A C runtime stream cannot be given functions of the program's own: the
// trace reaches a console undecorated.
std::FILE* OpenMarkedStandardError(const char* /*before*/, const char* /*after*/) {
  return nullptr;
}

}  // namespace plmsim
