// The input layer of the structure readers: the first bytes looked at
// without being lost, the limit counted in the bytes handed on (unpacked
// ones for compressed data), and the faults of a file told as its own.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <istream>
#include <iterator>
#include <string>

#include "Program.h"
#include "structure/InputBuffer.h"
#include "structure/InputFile.h"
#if PLMCOPY_WITH_ZLIB
#include "Compress.h"
#endif

namespace tooltest {
namespace {

using structure::InputBuffer;
using structure::InputFile;
using ::testing::HasSubstr;

// Drains the buffer in blocks of 4096 until sgetn returns nothing. The end of the data, a limit
// and a fault all look alike here, so callers ask OverLimit or Failed afterwards to tell them
// apart.
std::string ReadAll(std::streambuf& buffer) {
  std::string text;
  char block[4096];
  for (std::streamsize got; (got = buffer.sgetn(block, sizeof block)) > 0;)
    text.append(block, static_cast<std::size_t>(got));
  return text;
}

// Text of count bytes that tells where each byte was.
std::string Numbered(std::size_t count) {
  // The loop stops once the text is long enough, usually past count, and resize cuts the surplus.
  // For a count of 5 it builds "0,1,2," and returns "0,1,2". Because the numbers keep rising, a
  // lost, repeated or reordered block shows up in a comparison, which a text of one repeated
  // letter would hide.
  std::string text;
  for (std::size_t i = 0; text.size() < count; ++i) text += std::to_string(i) + ",";
  text.resize(count);
  return text;
}

// The second peek starts at the first byte again, so it must contain the 256 bytes already looked
// at, and the read after both must still give the whole text.
TEST(InputBufferTest, PeekedBytesAreStillRead) {
  const std::string text = Numbered(200000);
  structure::TextSource source(text);
  InputBuffer buffer(source);
  EXPECT_EQ(buffer.Peek(256), text.substr(0, 256));
  // A peek larger than a block.
  EXPECT_EQ(buffer.Peek(100000), text.substr(0, 100000));
  EXPECT_EQ(ReadAll(buffer), text);
  EXPECT_FALSE(buffer.OverLimit());
}

TEST(InputBufferTest, HandsOnNoMoreThanItsLimit) {
  struct Case {
    const char* name;
    std::size_t size;
    std::uint64_t limit;
    std::size_t peekFirst;  // bytes looked at before the limit is set
    bool over;
  };
  // The first two rows hold the boundary: 70000 bytes under a limit of 70000 are not over, one
  // more is. In the last two rows 256 bytes are already buffered when the limit arrives. With a
  // limit of 100 the reader must get only 100 of them, with 300 all of them and 44 more.
  const Case cases[] = {
      {"exactly the limit", 70000, 70000, 0, false},
      {"one byte more", 70001, 70000, 0, true},
      {"an empty text and no bytes allowed", 0, 0, 0, false},
      {"a limit below what was looked at", 1000, 100, 256, true},
      {"a limit above what was looked at", 1000, 300, 256, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string text = Numbered(c.size);
    structure::TextSource source(text);
    InputBuffer buffer(source);
    if (c.peekFirst) buffer.Peek(c.peekFirst);
    buffer.SetLimit(c.limit);
    const std::string read = ReadAll(buffer);
    // substr stops at the end of the text, so one expression serves texts shorter than, equal to
    // and longer than the limit, the empty one included.
    EXPECT_EQ(read, text.substr(0, static_cast<std::size_t>(c.limit)));
    EXPECT_EQ(buffer.OverLimit(), c.over);
  }
}

// Bytes without end, as /dev/zero gives them; counts what it gave.
class EndlessSource : public structure::ByteSource {
 public:
  // It fills the whole request and never reports an end or a fault, so only the limit can end a
  // read from it.
  long long Read(char* buffer, std::size_t size, std::string& /*fault*/) override {
    std::memset(buffer, 'x', size);
    given += size;
    return static_cast<long long>(size);
  }
  std::uint64_t given = 0;
};

TEST(InputBufferTest, AnEndlessSourceIsReadNoFurtherThanTheLimit) {
  EndlessSource source;
  InputBuffer buffer(source);
  buffer.SetLimit(std::uint64_t{1} << 20);
  EXPECT_EQ(ReadAll(buffer).size(), std::size_t{1} << 20);
  EXPECT_TRUE(buffer.OverLimit());
  // Up to 65536 bytes beyond the limit may be fetched from the source, though none of them are
  // handed on.
  EXPECT_LE(source.given, (std::uint64_t{1} << 20) + (std::uint64_t{1} << 16));
}

// Opening what another file names: nothing but a regular file is opened,
// and nothing waits.
TEST(InputFileTest, AReferencedFileMustBeRegular) {
  Scratch scratch;
  const std::string pipe = (scratch.Dir() / "pipe.stp").string();
  // The pipe has no writer, so a plain blocking open for reading would hang the test instead of
  // failing it.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const struct {
    std::string path;
    const char* expected;
  } cases[] = {
      {pipe, "is not a regular file but a named pipe"},
      {"/dev/zero", "is not a regular file but a character device"},
      {scratch.Dir().string(), "is a directory"},
      {(scratch.Dir() / "missing.stp").string(), "cannot open: No such file or directory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    InputFile input;
    // Declared anew for each case, so a message left by an earlier one cannot satisfy the check.
    std::string error;
    EXPECT_FALSE(input.Open(c.path, InputFile::Role::Referenced, error));
    EXPECT_THAT(error, HasSubstr(c.expected));
  }
}

// A regular file larger than the limit is refused before it is read.
TEST(InputFileTest, AFileThatStatesItsSizeIsRefusedUnread) {
  Scratch scratch;
  const std::string path = scratch.Write("large.stp", Numbered(5000));
  InputFile input;
  std::string error;
  ASSERT_TRUE(input.Open(path, InputFile::Role::Named, error)) << error;
  EXPECT_FALSE(input.SetLimit(4999, "a STEP file", error));
  EXPECT_EQ(error, "larger than the limit of 4999 bytes for a STEP file");
  EXPECT_EQ(structure::LimitText(structure::kMaxStepFileBytes), "4 GiB");
  EXPECT_EQ(structure::LimitText(std::uint64_t{16} << 20), "16 MiB");
}

#if PLMCOPY_WITH_ZLIB
TEST(GzipInputTest, MembersAreUnpackedInTurn) {
  Scratch scratch;
  const std::string first = Numbered(300000);
  const std::string second = "and the second member";
  const std::string path = scratch.Write("two.stp.gz", Gzip(first) + Gzip(second));
  InputFile input;
  std::string error;
  ASSERT_TRUE(input.Open(path, InputFile::Role::Named, error)) << error;
  EXPECT_TRUE(input.Compressed());
  // Head is compared before the stream is read, and the full comparison after it shows that
  // looking at the head took nothing away.
  EXPECT_EQ(input.Head(), first.substr(0, structure::kHeadBytes));
  EXPECT_EQ(ReadAll(*input.Stream().rdbuf()), first + second);
  EXPECT_FALSE(input.Failed(error)) << error;
}

// Data that packs a thousand to one: the limit counts what it unpacks to.
TEST(GzipInputTest, TheLimitCountsTheUnpackedBytes) {
  Scratch scratch;
  const std::string path = scratch.Write("zeros.stpZ", Gzip(std::string(1000000, '0')));
  InputFile input;
  std::string error;
  ASSERT_TRUE(input.Open(path, InputFile::Role::Named, error)) << error;
  ASSERT_TRUE(input.SetLimit(100000, "a STEP file", error)) << "the packed size says nothing";
  EXPECT_EQ(ReadAll(*input.Stream().rdbuf()).size(), 100000u);
  // Failed is asked only after the read, since the excess is found while unpacking. The 100000
  // bytes within the limit have been delivered by then.
  ASSERT_TRUE(input.Failed(error));
  EXPECT_EQ(error, "larger than the limit of 100000 bytes for a STEP file, unpacked");
}

TEST(GzipInputTest, DataThatDoesNotUnpackIsTheFilesFault) {
  const std::string packed = Gzip(Numbered(100000));
  std::string corrupt = packed;
  // Inverting all bits guarantees a different value, whatever the byte was.
  corrupt[corrupt.size() / 2] = static_cast<char>(~corrupt[corrupt.size() / 2]);
  const struct {
    const char* name;
    std::string data;
    const char* expected;
  } cases[] = {
      {"cut short", packed.substr(0, packed.size() / 2), "the gzip data is cut short"},
      {"a byte changed", corrupt, "not valid gzip data: "},
      {"garbage after a member", packed + "garbage", "not valid gzip data: incorrect header check"},
      {"a header only", packed.substr(0, 10), "the gzip data is cut short"},
  };
  Scratch scratch;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = scratch.Write("bad.gz", c.data);
    InputFile input;
    std::string error;
    // Opening succeeds even for damaged data. The fault comes out only when the stream is drained,
    // so the text read is dropped and Failed is asked next.
    ASSERT_TRUE(input.Open(path, InputFile::Role::Named, error)) << error;
    ReadAll(*input.Stream().rdbuf());
    ASSERT_TRUE(input.Failed(error));
    EXPECT_THAT(error, HasSubstr(c.expected));
  }
}
#endif

}  // namespace
}  // namespace tooltest
