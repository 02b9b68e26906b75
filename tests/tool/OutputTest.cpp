// Standard output that cannot be written is an error with a non-zero exit,
// as it is for the standard tools, whatever the program was printing: a full
// disk must not look like a finished run.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "Program.h"
#include "StepFiles.h"
#include "support/CaseName.h"

namespace tooltest {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

struct OutputCase {
  const char* name;
  std::vector<std::string> arguments;  // "@script" names a script of "tree"
};

std::ostream& operator<<(std::ostream& out, const OutputCase& c) { return out << c.name; }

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

// An export cut short is lost output as well, with the system's reason.
class FullExportTest : public ::testing::TestWithParam<OutputCase> {};

TEST_P(FullExportTest, IsAnErrorWithExitCode3) {
  if (!FullDeviceExists()) GTEST_SKIP() << kNoFullDevice;
  Scratch scratch;
  std::vector<std::string> arguments = GetParam().arguments;
  const std::string to = arguments.back();
  arguments.back() = to == "@stdout" ? "/dev/stdout" : to;
  const ProgramRun run =
      RunProgram(scratch, arguments, kNullDevice, to == "@stdout" ? "/dev/full" : "");
  EXPECT_EQ(run.exitCode, 3) << run.err;
  EXPECT_THAT(run.err, HasSubstr(": cannot write: " + std::string(std::strerror(ENOSPC))));
  EXPECT_EQ(Lines(run.err).size(), 1u) << run.err;
}

INSTANTIATE_TEST_SUITE_P(Table, FullExportTest,
                         ::testing::Values(OutputCase{"Device", {"--export", "/dev/full"}},
                                           OutputCase{"StandardOutput", {"--export", "@stdout"}}),
                         plmtest::CaseName());

// An output file that is a file the run reads is refused before anything
// is opened for writing, whatever name it has: the file stays byte for
// byte as it was.
enum class Read { Structure, Script, Referenced, ScriptByAnotherName };

struct OntoCase {
  const char* name;
  const char* option;
  Read onto;
  const char* what;  // how the refusal names the file
};

std::ostream& operator<<(std::ostream& out, const OntoCase& c) { return out << c.name; }

class OntoInputTest : public ::testing::TestWithParam<OntoCase> {};

TEST_P(OntoInputTest, IsRefusedAndLeavesItAsItWas) {
  const OntoCase& c = GetParam();
  Scratch scratch;
  const std::string script = scratch.Write("run.script", "tree\n");
  const std::string sub = scratch.Write(
      "sub.stp",
      StepText(StepProduct(1, "sub") + StepProduct(2, "pin") + StepUsage(30, 1, 2, "pin_1")));
  const std::string top = scratch.Write(
      "top.stp", StepText(StepProduct(1, "top") + StepProduct(2, "sub") +
                          StepUsage(30, 1, 2, "sub_1") + StepDocument(40, 2, "sub.stp")));
  const std::string bike = scratch.Write("bike.json", ReadFile(ToolData("bicycle.json")));
  std::string onto = c.onto == Read::Structure ? bike : c.onto == Read::Referenced ? sub : script;
  if (c.onto == Read::ScriptByAnotherName) {
    onto = (scratch.Dir() / "other-name").string();
    std::filesystem::create_hard_link(script, onto);
  }
  const std::string before = ReadFile(onto);
  const ProgramRun run = RunProgram(
      scratch,
      {"--structure", c.onto == Read::Referenced ? top : bike, "--script", script, c.option, onto});
  EXPECT_EQ(run.exitCode, 2) << run.err;
  EXPECT_THAT(run.err, HasSubstr(std::string(c.option) + " " + onto + ": is " + c.what));
  EXPECT_EQ(Lines(run.err).size(), 1u) << run.err;
  EXPECT_THAT(run.out, IsEmpty());
  EXPECT_EQ(ReadFile(onto), before);
}

INSTANTIATE_TEST_SUITE_P(
    Table, OntoInputTest,
    ::testing::Values(
        OntoCase{"TraceOntoTheStructureFile", "--trace", Read::Structure, "the structure file"},
        OntoCase{"JournalOntoTheStructureFile", "--journal", Read::Structure, "the structure file"},
        OntoCase{"TraceOntoTheScript", "--trace", Read::Script, "the script"},
        OntoCase{"JournalOntoTheScript", "--journal", Read::Script, "the script"},
        OntoCase{"TraceOntoAReferencedFile", "--trace", Read::Referenced, "the structure file"},
        OntoCase{"JournalOntoAReferencedFile", "--journal", Read::Referenced, "the structure file"},
        OntoCase{"TraceOntoTheScriptByAnotherName", "--trace", Read::ScriptByAnotherName,
                 "the script"}),
    plmtest::CaseName());

// A device both read and written empties nothing: not refused.
TEST(OntoInputTest, TakesADeviceReadAndWritten) {
  Scratch scratch;
  const ProgramRun run = RunProgram(
      scratch, {"--script", kNullDevice, "--trace", kNullDevice, "--journal", kNullDevice});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_THAT(run.err, IsEmpty());
}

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

}  // namespace
}  // namespace tooltest
