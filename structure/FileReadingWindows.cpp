// ReadableFile on Windows: _open, _fstat64 and _read of the C runtime. A
// device name (NUL, CON) is what a referenced file may name in place of a
// file: its kind is told before it is opened.
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstring>

#include "structure/FileReading.h"

namespace structure {

namespace {

const char* KindName(unsigned short mode) {
  if ((mode & _S_IFMT) == _S_IFIFO) return "a named pipe";
  if ((mode & _S_IFMT) == _S_IFCHR) return "a character device";
  return "no regular file";
}

}  // namespace

// Close resets both members, so the destructor does nothing further after an explicit Close.
ReadableFile::~ReadableFile() { Close(); }

void ReadableFile::Close() {
  if (_descriptor >= 0) _close(_descriptor);
  _descriptor = -1;
  _regularSize = -1;
}

OpenResult ReadableFile::Open(const std::string& path, Kind kind, std::string& error) {
  struct _stat64 status {};
  // A failed _stat64 is not reported here: the code goes on to _open, whose own failure supplies
  // the reason.
  if (kind == Kind::RegularOnly && _stat64(path.c_str(), &status) == 0) {
    if ((status.st_mode & _S_IFMT) == _S_IFDIR) return OpenResult::Directory;
    if ((status.st_mode & _S_IFMT) != _S_IFREG) {
      error = KindName(status.st_mode);
      return OpenResult::NotRegular;
    }
  }
  // Without _O_BINARY the runtime would turn CR LF into LF and take byte 0x1A as the end, which
  // would corrupt gzip data and put byte counts at odds with the file's size.
  const int descriptor = _open(path.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
  if (descriptor < 0) {
    error = std::strerror(errno);
    return OpenResult::Failed;
  }
  // The kind is asked again of the descriptor, since the path may have come to name something else
  // after the first test.
  if (_fstat64(descriptor, &status) != 0) {
    error = std::strerror(errno);
    _close(descriptor);
    return OpenResult::Failed;
  }
  if ((status.st_mode & _S_IFMT) == _S_IFDIR) {
    _close(descriptor);
    return OpenResult::Directory;
  }
  const bool regular = (status.st_mode & _S_IFMT) == _S_IFREG;
  if (kind == Kind::RegularOnly && !regular) {
    error = KindName(status.st_mode);
    _close(descriptor);
    return OpenResult::NotRegular;
  }
  // The members are set only once every check has passed; until then each refusal closes the local
  // descriptor itself.
  _descriptor = descriptor;
  _regularSize = regular ? static_cast<long long>(status.st_size) : -1;
  return OpenResult::Opened;
}

long long ReadableFile::Read(char* buffer, std::size_t size, std::string& error) {
  // _read returns an int, so a larger request is cut to INT_MAX; the caller then gets a short
  // count, which is not the end.
  const unsigned count = size < INT_MAX ? static_cast<unsigned>(size) : INT_MAX;
  const int read = _read(_descriptor, buffer, count);
  if (read < 0) error = std::strerror(errno);
  return read;
}

}  // namespace structure
