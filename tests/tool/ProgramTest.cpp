// The program as a user runs it: a script against a small structure, the
// trace option, and the demo.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "Program.h"

namespace tooltest {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Every behaviour of the library in one script: expand of the root and of
// sub-assemblies, an inherited duplicationStatus, a modification event, a
// collapse, a working-area folder left out, and a removal that grows through
// an only-child father. The expected state is written from those behaviours.
TEST(ProgramTest, ScriptEndsInTheExpectedState) {
  Scratch scratch;
  const ProgramRun run = RunProgram(
      scratch, {"--quiet", "--structure", ToolData("bicycle.json"), "--script",
                ToolData("bicycle.script"), "--trace", (scratch.Dir() / "trace").string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto dump = nlohmann::json::parse(run.out, nullptr, false);
  ASSERT_FALSE(dump.is_discarded()) << "no JSON on standard output:\n" << run.out;
  const auto expected = nlohmann::json::parse(ReadFile(ToolData("bicycle.expected.json")));
  EXPECT_EQ(dump, expected) << "differences from the expected state:\n"
                            << nlohmann::json::diff(expected, dump).dump(2);
}

// Files written on Windows end their lines with CR LF: a script, a JSON
// structure and a STEP file so read as they are read with LF alone (the
// CAx-IF's as1 was written so).
TEST(ProgramTest, WindowsLineEndsAreReadAsLineEnds) {
  Scratch scratch;
  auto ends = [](const std::string& text, const char* end) {
    std::string converted;
    for (const char c : text)
      if (c == '\n')
        converted += end;
      else if (c != '\r')
        converted += c;
    return converted;
  };
  const std::string script = ReadFile(ToolData("bicycle.script"));
  const std::string json = ReadFile(ToolData("bicycle.json"));
  const std::string step = ReadFile(std::string(STEP_EXAMPLES) + "/as1-oc-214.stp");
  const struct {
    const char* name;
    std::string structure;
    std::string script;
    bool scriptConverted;  // else the structure
  } cases[] = {
      {"the script", json, script, true},
      {"the JSON structure", json, script, false},
      {"the STEP file", step, "expand as1\nexpand as1/l-bracket-assembly_1\ndump\n", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto run = [&](const char* end) {
      const std::string extension = c.structure.rfind("ISO", 0) == 0 ? ".stp" : ".json";
      const std::string structure = c.scriptConverted ? c.structure : ends(c.structure, end);
      const std::string commands = c.scriptConverted ? ends(c.script, end) : c.script;
      return RunProgram(scratch, {"--quiet", "--trace", kNullDevice, "--structure",
                                  scratch.Write("s" + extension, structure), "--script",
                                  scratch.Write("run.script", commands)});
    };
    const ProgramRun lf = run("\n");
    ASSERT_EQ(lf.exitCode, 0) << lf.err;
    const ProgramRun windows = run("\r\n");
    EXPECT_EQ(windows.exitCode, 0) << windows.err;
    EXPECT_EQ(windows.out, lf.out);
    EXPECT_THAT(lf.out, HasSubstr("\"operation\""));
  }
}

TEST(ProgramTest, TraceGoesToStandardErrorUnlessAFileIsNamed) {
  Scratch scratch;
  const std::string banner = "------------- QUVPLMCopyRLKNavManager CONSTRUCTOR";
  const std::string script = scratch.Write("run.script", "expand Bicycle\n");
  const std::string structure = ToolData("bicycle.json");

  const ProgramRun plain = RunProgram(scratch, {"--structure", structure, "--script", script});
  EXPECT_EQ(plain.exitCode, 0) << plain.err;
  EXPECT_THAT(plain.err, HasSubstr(banner));

  const std::string trace = (scratch.Dir() / "trace.txt").string();
  const ProgramRun traced =
      RunProgram(scratch, {"--structure", structure, "--script", script, "--trace", trace});
  EXPECT_EQ(traced.exitCode, 0) << traced.err;
  EXPECT_THAT(traced.err, Not(HasSubstr(banner)));
  const std::string lines = ReadFile(trace);
  EXPECT_THAT(lines, HasSubstr(banner));
  EXPECT_THAT(lines, HasSubstr("QUVPLMCopyRLKNavManager::OnExpandStatusChange"));
  EXPECT_THAT(lines, HasSubstr("QUVPLMCopyRLKNavManager DESTRUCTOR"));
}

TEST(ProgramTest, CommandsComeFromStandardInputWithoutAScript) {
  Scratch scratch;
  const std::string commands = scratch.Write("commands", "expand Bicycle\nop\nquit\ndump\n");
  const ProgramRun run = RunProgram(scratch, {"--structure", ToolData("bicycle.json")}, commands);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_THAT(run.out, HasSubstr("pairs (reference, instance):"));
  EXPECT_THAT(run.out, Not(HasSubstr("\"operation\""))) << "quit ends the session";
}

// Options and commands that only print: what each prints, with exit code 0.
TEST(ProgramTest, VersionAndHelpPrintWhatTheyAreAskedFor) {
  Scratch scratch;
  const struct {
    std::vector<std::string> arguments;
    std::string commands;
    std::string expected;
  } cases[] = {
      {{"--version"}, "", "plmcopy-sim " PLMCOPY_VERSION "\n"},
      {{"--help"}, "", "  --journal FILE    the host's journal of calls for the whole run\n"},
      {{"--quiet"}, "help remove\n", "remove PATH [PATH ...]: publishes one remove-branch"},
      {{"--quiet"}, "help\n", "  why PATH                  why the occurrence is where it is\n"},
  };
  for (const auto& c : cases) {
    const std::string input = scratch.Write("input", c.commands);
    const ProgramRun run = RunProgram(scratch, c.arguments, input);
    EXPECT_EQ(run.exitCode, 0) << c.expected << run.err;
    EXPECT_THAT(run.out, HasSubstr(c.expected));
  }
}

// The demo plays every step on the built-in sample; the host's audit, which
// the program checks at its end, finds no reference fault.
TEST(ProgramTest, DemoPlaysToTheEnd) {
  Scratch scratch;
  const ProgramRun run =
      RunProgram(scratch, {"--demo", "--trace", (scratch.Dir() / "trace").string()});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_THAT(run.out, HasSubstr("\n7. "));
  EXPECT_THAT(run.out, HasSubstr("Report.1 (StressReport)"));
}

// A structure file of over a megabyte, whose run starts the program anew
// with huge pages where the system gives them, runs as any other: its
// arguments, its script and its trace file all reach the run.
TEST(ProgramTest, LargeStructureRunsAsAnyOther) {
  Scratch scratch;
  constexpr int kChildren = 30000;
  std::string instances;
  std::string references;
  for (int i = 0; i < kChildren; ++i) {
    const std::string id = "C" + std::to_string(i);
    instances.append(i ? "," : "").append("{\"id\":\"").append(id).append(".1\",\"of\":\"");
    instances.append(id).append("\"}");
    references.append(",\n{\"id\":\"").append(id).append("\"}");
  }
  const std::string structure = scratch.Write(
      "large.json", "{\"references\": [{\"id\":\"Root\",\"instances\":[" + instances + "]}" +
                        references + "],\n\"roots\": [{\"reference\": \"Root\"}]}\n");
  ASSERT_GE(std::filesystem::file_size(structure), std::uintmax_t{1} << 20);
  const std::string script = scratch.Write("run.script", "expand Root\n");
  const std::string trace = (scratch.Dir() / "trace").string();
  const ProgramRun run =
      RunProgram(scratch, {"--structure", structure, "--script", script, "--trace", trace});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out,
            "> expand Root\nchanged: +30001 pairs; values into 30001 navigator objects; 30001 "
            "occurrences redrawn; 1 update; 1 compass refresh\n");
  EXPECT_THAT(ReadFile(trace), HasSubstr("expandStatus=1"));
}

}  // namespace
}  // namespace tooltest
