// The window's program and the files it writes: an output file that is a
// file the run reads is refused before anything is written, and output
// that the disk cut short is exit code 3, as in the simulator.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Program.h"
#include "support/CaseName.h"

namespace guitest {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using tooltest::kNoFullDevice;
using tooltest::ProgramRun;
using tooltest::Scratch;

// The program's own lines on standard error, without what Qt says of the
// platform.
std::vector<std::string> OwnLines(const std::string& err) {
  std::vector<std::string> own;
  for (const std::string& line : tooltest::Lines(err))
    if (line.rfind("plmcopy-gui: ", 0) == 0) own.push_back(line);
  return own;
}

struct OntoCase {
  const char* name;
  const char* option;
  bool ontoScript;   // else onto the structure file
  const char* what;  // how the refusal names the file
};

std::ostream& operator<<(std::ostream& out, const OntoCase& c) { return out << c.name; }

class OntoInputTest : public ::testing::TestWithParam<OntoCase> {};

TEST_P(OntoInputTest, IsRefusedAndLeavesItAsItWas) {
  const OntoCase& c = GetParam();
  Scratch scratch;
  const std::string script = scratch.Write("run.script", "expand Bicycle\n");
  const std::string bike =
      scratch.Write("bike.json", tooltest::ReadFile(tooltest::ToolData("bicycle.json")));
  const std::string onto = c.ontoScript ? script : bike;
  const std::string before = tooltest::ReadFile(onto);
  const ProgramRun run = tooltest::RunProgramAt(
      PLMCOPY_GUI, scratch, {"--structure", bike, "--script", script, c.option, onto});
  EXPECT_EQ(run.exitCode, 2) << run.err;
  EXPECT_THAT(OwnLines(run.err), ::testing::ElementsAre(HasSubstr(std::string(c.option) + " " +
                                                                  onto + ": is " + c.what)));
  EXPECT_THAT(run.out, IsEmpty());
  EXPECT_EQ(tooltest::ReadFile(onto), before);
}

INSTANTIATE_TEST_SUITE_P(
    Table, OntoInputTest,
    ::testing::Values(OntoCase{"TraceOntoTheStructureFile", "--trace", false, "the structure file"},
                      OntoCase{"TraceOntoTheScript", "--trace", true, "the script"},
                      OntoCase{"ScreenshotOntoTheStructureFile", "--screenshot", false,
                               "the structure file"},
                      OntoCase{"ScreenshotOntoTheScript", "--screenshot", true, "the script"}),
    plmtest::CaseName());

struct LostCase {
  const char* name;
  std::vector<std::string>
      arguments;     // after --script; "/dev/full" as "@stdout" for standard output
  const char* line;  // the one line of the program's own
};

std::ostream& operator<<(std::ostream& out, const LostCase& c) { return out << c.name; }

class LostOutputTest : public ::testing::TestWithParam<LostCase> {};

TEST_P(LostOutputTest, IsOneLineAndExitCode3) {
  if (!tooltest::FullDeviceExists()) GTEST_SKIP() << kNoFullDevice;
  const LostCase& c = GetParam();
  Scratch scratch;
  std::vector<std::string> arguments{"--script", scratch.Write("run.script", "tree\nop\n")};
  std::string stdoutFile;
  for (const std::string& argument : c.arguments) {
    if (argument == "@stdout")
      stdoutFile = "/dev/full";
    else
      arguments.push_back(argument);
  }
  const ProgramRun run = tooltest::RunProgramAt(PLMCOPY_GUI, scratch, arguments, stdoutFile);
  EXPECT_EQ(run.exitCode, 3) << run.err;
  EXPECT_THAT(OwnLines(run.err), ::testing::ElementsAre(std::string("plmcopy-gui: ") + c.line));
  EXPECT_THAT(run.err, ::testing::Not(HasSubstr("libpng")));
}

INSTANTIATE_TEST_SUITE_P(
    Table, LostOutputTest,
    ::testing::Values(LostCase{"StandardOutput",
                               {"--trace", "/dev/null", "@stdout"},
                               "cannot write the standard output"},
                      LostCase{"Trace",
                               {"--trace", "/dev/full"},
                               "/dev/full: cannot write the trace: No space left on device"},
                      LostCase{"Screenshot",
                               {"--trace", "/dev/null", "--screenshot", "/dev/full"},
                               "/dev/full: cannot write the screenshot: No space left on device"}),
    plmtest::CaseName());

// A screenshot into a folder that is not there is bad input: one line that
// names the file and why.
TEST(ScreenshotTest, IntoNoFolderIsOneLineAndExitCode2) {
  Scratch scratch;
  const std::string path = (scratch.Dir() / "no-such-folder" / "window.png").string();
  const ProgramRun run =
      tooltest::RunProgramAt(PLMCOPY_GUI, scratch,
                             {"--script", scratch.Write("run.script", "tree\n"), "--trace",
                              tooltest::kNullDevice, "--screenshot", path});
  EXPECT_EQ(run.exitCode, 2) << run.err;
  EXPECT_THAT(OwnLines(run.err),
              ::testing::ElementsAre(HasSubstr(path + ": cannot write the screenshot: ")));
}

}  // namespace
}  // namespace guitest
