/*
 * Opens a structure file and layers its reading: descriptor, byte source, raw buffer and, for gzip
 * data, an unpacking source with a second buffer on top. Open builds the layers and points the
 * stream at the topmost, which Text gives. Head and SetLimit work on that text, while Watch works
 * on the raw bytes. Because a stream that stops early looks to its reader like an ordinary end,
 * Failed has to be asked after reading.
 */
#include "structure/InputFile.h"

#include <filesystem>
#include <system_error>

#if PLMCOPY_WITH_ZLIB
#include "structure/GzipSource.h"
#endif

namespace structure {

namespace {

namespace fs = std::filesystem;

class FileSource : public ByteSource {
 public:
  explicit FileSource(ReadableFile& file) : _file(file) {}
  long long Read(char* buffer, std::size_t size, std::string& fault) override {
    return _file.Read(buffer, size, fault);
  }

 private:
  ReadableFile& _file;
};

// What a path names, for a file that must be a regular one.
const char* KindName(fs::file_type type) {
  switch (type) {
    case fs::file_type::fifo:
      return "a named pipe";
    case fs::file_type::character:
      return "a character device";
    case fs::file_type::block:
      return "a block device";
    case fs::file_type::socket:
      return "a socket";
    default:
      return "no regular file";
  }
}

// A file shorter than two bytes is never taken for gzip data.
bool GzipMagic(std::string_view head) {
  return head.size() >= 2 && head[0] == '\x1f' && head[1] == '\x8b';
}

}  // namespace

// The largest unit that divides the limit exactly is used, so nothing is rounded: 4 << 30 gives "4
// GiB", while 1.5 GiB gives "1536 MiB".
std::string LimitText(std::uint64_t bytes) {
  constexpr std::uint64_t kMiB = std::uint64_t{1} << 20;
  constexpr std::uint64_t kGiB = std::uint64_t{1} << 30;
  if (bytes >= kGiB && bytes % kGiB == 0) return std::to_string(bytes / kGiB) + " GiB";
  if (bytes >= kMiB && bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
  return std::to_string(bytes) + " bytes";
}

// A stream without a buffer is in a bad state, so reads fail until Open gives it one.
InputFile::InputFile() : _stream(nullptr) {}

// The text is only viewed, not copied, so it must outlive this object. It is not tested for gzip
// data.
InputFile::InputFile(std::string_view text)
    : _source(std::make_unique<TextSource>(text)),
      _raw(std::make_unique<InputBuffer>(*_source)),
      _stream(_raw.get()) {}

InputFile::~InputFile() = default;

bool InputFile::Open(const std::string& path, Role role, std::string& error) {
  std::error_code code;
  // With an error code the call does not throw; a missing path passes both tests below and gets
  // its message from _file.Open.
  const fs::file_status status = fs::status(path, code);
  if (fs::is_directory(status)) {
    error = "is a directory, not a structure file";
    return false;
  }
  // A file that another names is tested before it is opened: nothing of
  // what a hostile name points to (a pipe, /dev/zero) gets as far as a read.
  if (role == Role::Referenced && fs::exists(status) && !fs::is_regular_file(status)) {
    error = std::string("is not a regular file but ") + KindName(status.type());
    return false;
  }
  std::string reason;
  const OpenResult opened = _file.Open(
      path, role == Role::Referenced ? ReadableFile::Kind::RegularOnly : ReadableFile::Kind::Any,
      reason);
  switch (opened) {
    case OpenResult::Opened:
      break;
    case OpenResult::Directory:
      error = "is a directory, not a structure file";
      return false;
    case OpenResult::NotRegular:
      error = "is not a regular file but " + reason;
      return false;
    case OpenResult::Failed:
      error = "cannot open: " + reason;
      return false;
  }
  _source = std::make_unique<FileSource>(_file);
  _raw = std::make_unique<InputBuffer>(*_source);
  if (!Unwrap(error)) return false;
  // rdbuf also clears the bad state left by the constructor. It comes after Unwrap so that the
  // stream reads the unpacked text.
  _stream.rdbuf(&Text());
  return true;
}

bool InputFile::Unwrap(std::string& error) {
  // Peek leaves the two bytes unread, so GzipSource still receives the data from its first byte.
  if (!GzipMagic(_raw->Peek(2))) return true;
#if PLMCOPY_WITH_ZLIB
  (void)error;
  _unpacking = std::make_unique<GzipSource>(*_raw);
  _unpacked = std::make_unique<InputBuffer>(*_unpacking);
  return true;
#else
  error =
      "is gzip-compressed, and this build reads no compressed files (configure with "
      "PLMCOPY_WITH_ZLIB=ON)";
  return false;
#endif
}

std::string_view InputFile::Head() { return Text().Peek(kHeadBytes); }

// The limit and its wording are kept for the message that Failed may give later. For compressed
// data the file's size says nothing of the text's, so only the running count can enforce the
// limit.
bool InputFile::SetLimit(std::uint64_t bytes, const std::string& what, std::string& error) {
  _limit = bytes;
  _limitWhat = what;
  // A regular file read as it is states its size: it is refused unread.
  if (!Compressed() && _file.RegularSize() >= 0 &&
      static_cast<std::uint64_t>(_file.RegularSize()) > bytes) {
    error = "larger than the limit of " + LimitText(bytes) + " for " + what;
    return false;
  }
  Text().SetLimit(bytes);
  return true;
}

void InputFile::Watch(LoadProgress* progress, std::size_t file, const std::string& path) {
  if (!progress || !_raw) return;
  LoadState state;
  state.size = _file.RegularSize() > 0 ? static_cast<std::uint64_t>(_file.RegularSize()) : 0;
  state.file = file;
  state.path = path;
  // The watcher sits on the raw buffer so that its count is comparable with state.size, the size
  // on disk, even for compressed data; a size of 0 stands for unknown or empty. The lambda keeps
  // its own copy of state but only the pointer to progress, which must stay valid while the file
  // is read.
  _raw->SetWatcher([progress, state](std::uint64_t received) mutable {
    state.bytes = received;
    return progress->Advance(state);
  });
}

void InputFile::Close() {
  // What Failed tells stays: the buffers are kept, the descriptor goes.
  _file.Close();
  // Without the end bit, a reader could still take the bytes left in the buffers and then reach
  // the closed descriptor.
  _stream.setstate(std::ios::eofbit);
}

bool InputFile::Failed(std::string& error) const {
  if (!_raw) return false;
  // The raw buffer is asked before the unpacked one: a stop or read error below also makes the
  // gzip data seem cut short, and the message must name the cause, not that effect.
  if (_raw->Stopped()) {
    error = kLoadStopped;
    return true;
  }
  if (!_raw->Fault().empty()) {
    error = "cannot read: " + _raw->Fault();
    return true;
  }
  if (_unpacked && !_unpacked->Fault().empty()) {
    error = _unpacked->Fault();
    return true;
  }
  // For a compressed STEP file this reads "larger than the limit of 4 GiB for a STEP file,
  // unpacked".
  if (Text().OverLimit()) {
    error = "larger than the limit of " + LimitText(_limit) + " for " + _limitWhat +
            (Compressed() ? ", unpacked" : "");
    return true;
  }
  return false;
}

}  // namespace structure
