// ReadableFile on POSIX: open(2) with O_NONBLOCK where a regular file is
// required, fstat(2) on the open descriptor, read(2).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "structure/FileReading.h"

namespace structure {

namespace {

const char* KindName(mode_t mode) {
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  return "no regular file";
}

}  // namespace

ReadableFile::~ReadableFile() { Close(); }

void ReadableFile::Close() {
  if (_descriptor >= 0) close(_descriptor);
  _descriptor = -1;
  _regularSize = -1;
}

OpenResult ReadableFile::Open(const std::string& path, Kind kind, std::string& error) {
  // A named pipe opened without O_NONBLOCK waits for a writer; with it, the
  // open returns at once and the check below refuses the pipe.
  int flags = O_RDONLY | O_CLOEXEC | O_NOCTTY;
  if (kind == Kind::RegularOnly) flags |= O_NONBLOCK;
  int descriptor = -1;
  do descriptor = open(path.c_str(), flags);
  while (descriptor < 0 && errno == EINTR);
  if (descriptor < 0) {
    error = std::strerror(errno);
    return OpenResult::Failed;
  }
  struct stat status {};
  if (fstat(descriptor, &status) != 0) {
    error = std::strerror(errno);
    close(descriptor);
    return OpenResult::Failed;
  }
  if (S_ISDIR(status.st_mode)) {
    close(descriptor);
    return OpenResult::Directory;
  }
  if (kind == Kind::RegularOnly && !S_ISREG(status.st_mode)) {
    error = KindName(status.st_mode);
    close(descriptor);
    return OpenResult::NotRegular;
  }
  _descriptor = descriptor;
  _regularSize = S_ISREG(status.st_mode) ? static_cast<long long>(status.st_size) : -1;
  return OpenResult::Opened;
}

long long ReadableFile::Read(char* buffer, std::size_t size, std::string& error) {
  ssize_t count = 0;
  do count = read(_descriptor, buffer, size);
  while (count < 0 && errno == EINTR);
  if (count < 0) error = std::strerror(errno);
  return count;
}

}  // namespace structure
