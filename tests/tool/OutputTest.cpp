// Standard output that cannot be written is an error with a non-zero exit,
// as it is for the standard tools, whatever the program was printing: a full
// disk must not look like a finished run.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Program.h"
#include "support/CaseName.h"

namespace tooltest {
namespace {

using ::testing::HasSubstr;

struct OutputCase {
  const char* name;
  std::vector<std::string> arguments;  // "@script" names a script of "tree"
};

std::ostream& operator<<(std::ostream& out, const OutputCase& c) { return out << c.name; }

// A device that refuses every write as a full disk does.
#if defined(_WIN32)
constexpr const char kNoFullDevice[] = "Windows has no device that refuses writes as a full disk";
bool FullDeviceExists() { return false; }
#else
constexpr const char kNoFullDevice[] = "no /dev/full on this system";
bool FullDeviceExists() { return std::filesystem::exists("/dev/full"); }
#endif

class FullOutputTest : public ::testing::TestWithParam<OutputCase> {};

TEST_P(FullOutputTest, IsAnErrorWithExitCode3) {
  if (!FullDeviceExists()) GTEST_SKIP() << kNoFullDevice;
  Scratch scratch;
  std::vector<std::string> arguments = GetParam().arguments;
  for (std::string& argument : arguments)
    if (argument == "@script") argument = scratch.Write("run.script", "tree\nop\n");
  const ProgramRun run = RunProgram(scratch, arguments, kNullDevice, "/dev/full");
  EXPECT_EQ(run.exitCode, 3) << run.err;
  EXPECT_THAT(run.err, HasSubstr("plmcopy-sim: cannot write the standard output"));
}

INSTANTIATE_TEST_SUITE_P(Table, FullOutputTest,
                         ::testing::Values(OutputCase{"Script", {"--script", "@script"}},
                                           OutputCase{"Demo", {"--demo"}},
                                           OutputCase{"Help", {"--help"}}),
                         plmtest::CaseName());

// The trace and the journal are outputs of the run as well: a file of
// either that the disk cut short is the same error, and names the file,
// while the run itself goes on to its end.
class FullFileTest : public ::testing::TestWithParam<OutputCase> {};

TEST_P(FullFileTest, IsAnErrorWithExitCode3) {
  if (!FullDeviceExists()) GTEST_SKIP() << kNoFullDevice;
  Scratch scratch;
  std::vector<std::string> arguments = GetParam().arguments;
  for (std::string& argument : arguments)
    if (argument == "@script") argument = scratch.Write("run.script", "tree\nop\n");
  const ProgramRun run = RunProgram(scratch, arguments);
  EXPECT_EQ(run.exitCode, 3) << run.err;
  EXPECT_THAT(run.err, HasSubstr("plmcopy-sim: /dev/full: cannot write the "));
  EXPECT_THAT(run.out, HasSubstr("CargoBike"));
}

INSTANTIATE_TEST_SUITE_P(
    Table, FullFileTest,
    ::testing::Values(OutputCase{"ScriptTrace", {"--script", "@script", "--trace", "/dev/full"}},
                      OutputCase{"ScriptJournal",
                                 {"--script", "@script", "--journal", "/dev/full"}},
                      OutputCase{"DemoTrace", {"--demo", "--trace", "/dev/full"}}),
    plmtest::CaseName());

// A program started without standard output gives no file that it opens
// the number of standard output: the trace and the journal hold their own
// lines and nothing of the output, which is lost output as on a full disk.
class ClosedOutputTest : public ::testing::TestWithParam<OutputCase> {};

TEST_P(ClosedOutputTest, LeavesTheOutputFilesTheirOwnLines) {
  Scratch scratch;
  std::vector<std::string> arguments = GetParam().arguments;
  std::string file;
  for (std::string& argument : arguments) {
    if (argument == "@script") argument = scratch.Write("run.script", "expand CargoBike\ntree\n");
    if (argument == "@file") argument = file = (scratch.Dir() / "out.txt").string();
  }
  const ProgramRun shown = RunProgram(scratch, arguments, kNullDevice, kNullDevice);
  ASSERT_EQ(shown.exitCode, 0) << shown.err;
  const std::string own = ReadFile(file);
  ASSERT_FALSE(own.empty());

  const ProgramRun closed = RunProgram(scratch, arguments, kNullDevice, kClosedOutput);
  EXPECT_EQ(closed.exitCode, 3) << closed.err;
  EXPECT_THAT(closed.err, HasSubstr("plmcopy-sim: cannot write the standard output"));
  EXPECT_EQ(ReadFile(file), own);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ClosedOutputTest,
    ::testing::Values(OutputCase{"Journal", {"--script", "@script", "--journal", "@file"}},
                      OutputCase{"Trace", {"--script", "@script", "--trace", "@file"}}),
    plmtest::CaseName());

}  // namespace
}  // namespace tooltest
