// The simulator's system calls on Windows, through the C runtime's
// descriptors.
#include <fcntl.h>
#include <io.h>

#include "Platform.h"

namespace plmsim {

void UseBinaryStandardStreams() {
  _setmode(0, _O_BINARY);
  _setmode(1, _O_BINARY);
  _setmode(2, _O_BINARY);
}

bool IsTerminal(int fd) { return _isatty(fd) != 0; }

// A C runtime stream cannot be given functions of the program's own: the
// trace reaches a console undecorated.
std::FILE* OpenMarkedStandardError(const char* /*before*/, const char* /*after*/) {
  return nullptr;
}

}  // namespace plmsim
