// A structure file opened for its reader: one open, whatever the file is (a
// regular file, a pipe such as /dev/stdin or <(...), gzip-compressed data),
// its first bytes there to tell its kind without being lost to the reader,
// then a stream that the reader takes in blocks and that ends at the limit
// of the file's kind.
//
//   InputFile input;
//   std::string error;
//   if (!input.Open(path, InputFile::Role::Named, error)) ...  // "cannot open: ..."
//   const std::string_view head = input.Head();               // unpacked
//   if (!input.SetLimit(kMaxStepFileBytes, "a STEP file", error)) ...  // known too large
//   ... the reader reads input.Stream() ...
//   if (input.Failed(error)) ...  // a read error, bad gzip data, the limit passed:
//                                 // what the reader made of its input does not count
#ifndef STRUCTURE_INPUTFILE_H
#define STRUCTURE_INPUTFILE_H

#include <cstdint>
#include <istream>
#include <memory>
#include <string>
#include <string_view>

#include "structure/FileReading.h"
#include "structure/InputBuffer.h"
#include "structure/LoadProgress.h"

namespace structure {

// The largest structure files read, in bytes of their text (unpacked where
// compressed). Both admit real products: a root of a million children takes
// some 24 MB of JSON, and a STEP file with its geometry hundreds of MB.
constexpr std::uint64_t kMaxJsonFileBytes = std::uint64_t{1} << 30;
constexpr std::uint64_t kMaxStepFileBytes = std::uint64_t{4} << 30;

// The bytes that Head shows at most.
constexpr std::size_t kHeadBytes = 256;

// A limit as a message states it: "1 GiB", "16 MiB", "1000 bytes".
std::string LimitText(std::uint64_t bytes);

class InputFile {
 public:
  enum class Role {
    Named,       // named by the user: a pipe or a device is read as it comes
    Referenced,  // named by another file: a regular file only, tested before it is opened
  };

  InputFile();
  // Text already read, which source names.
  explicit InputFile(std::string_view text);
  ~InputFile();
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  // False with error set, as one phrase without the path: "cannot open: No
  // such file or directory", "is a directory, not a structure file", and for
  // a referenced file "is not a regular file but a named pipe".
  bool Open(const std::string& path, Role role, std::string& error);

  // Whether the file is gzip-compressed (and read unpacked).
  bool Compressed() const { return _unpacked != nullptr; }

  // The first kHeadBytes of the text, or all of it when shorter; reading
  // the stream still gives them.
  std::string_view Head();

  // Ends the stream after bytes; false with error set ("larger than the
  // limit of 4 GiB for a STEP file") when the file's size tells already.
  // what names the kind, with its article.
  bool SetLimit(std::uint64_t bytes, const std::string& what, std::string& error);

  std::istream& Stream() { return _stream; }

  // The size of the text where the file states it (a regular file read as
  // it is), else -1.
  long long KnownSize() const { return Compressed() ? -1 : _file.RegularSize(); }

  // Tells progress, where given, of every block taken from the file, which
  // is the file-th of the load and named path; the stream ends where
  // progress asks to stop. Called after Open.
  void Watch(LoadProgress* progress, std::size_t file, const std::string& path);
  // Whether the stream ended because progress asked it to.
  bool Stopped() const { return _raw && _raw->Stopped(); }

  // Lets the file go once it is read, so that it is not held open while
  // others are; the stream gives nothing more.
  void Close();

  // True, with error set, when the stream ended early: asked to stop
  // (kLoadStopped), at a read error, at data that does not unpack, or at the
  // limit. Asked after the reading:
  // such an end is the file's fault, whatever the reader made of it.
  bool Failed(std::string& error) const;

 private:
  InputBuffer& Text() { return _unpacked ? *_unpacked : *_raw; }
  const InputBuffer& Text() const { return _unpacked ? *_unpacked : *_raw; }
  // Puts the unpacking in front of the raw bytes where they are gzip data.
  bool Unwrap(std::string& error);

  ReadableFile _file;
  std::unique_ptr<ByteSource> _source;
  std::unique_ptr<InputBuffer> _raw;
  std::unique_ptr<ByteSource> _unpacking;
  std::unique_ptr<InputBuffer> _unpacked;
  std::istream _stream;
  std::uint64_t _limit = InputBuffer::kNoLimit;
  std::string _limitWhat;
};

}  // namespace structure

#endif
