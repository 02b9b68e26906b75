// A file's bytes through the system, front to back: the one place of the
// structure readers that calls the platform directly (FileReadingPosix.cpp,
// FileReadingWindows.cpp).
//
//   ReadableFile file;
//   std::string error;
//   if (file.Open(path, ReadableFile::Kind::RegularOnly, error) != OpenResult::Opened) ...
//   char block[65536];
//   for (long long n; (n = file.Read(block, sizeof block, error)) > 0;) ...
#ifndef STRUCTURE_FILEREADING_H
#define STRUCTURE_FILEREADING_H

#include <cstddef>
#include <string>

namespace structure {

enum class OpenResult {
  Opened,
  Failed,      // error holds the system's reason, such as "No such file or directory"
  Directory,   // a folder, not a file
  NotRegular,  // error names the kind, such as "a named pipe"
};

// An open file, closed at destruction.
class ReadableFile {
 public:
  enum class Kind {
    // Whatever the path names, waiting for its bytes as they come: a file
    // named on the command line may be a pipe (/dev/stdin, <(...)).
    Any,
    // A regular file only, and no waiting to find that out: the open cannot
    // block on a named pipe without a writer, and what the path names is
    // checked again once it is open, in case it changed since it was tested.
    RegularOnly,
  };

  ReadableFile() = default;
  ~ReadableFile();
  ReadableFile(const ReadableFile&) = delete;
  ReadableFile& operator=(const ReadableFile&) = delete;

  OpenResult Open(const std::string& path, Kind kind, std::string& error);

  // Up to size bytes into buffer: how many, 0 at the end, -1 with error set.
  long long Read(char* buffer, std::size_t size, std::string& error);

  void Close();

  // The size of an open regular file, -1 for any other kind.
  long long RegularSize() const { return _regularSize; }

 private:
  int _descriptor = -1;
  long long _regularSize = -1;
};

}  // namespace structure

#endif
