// What the simulator tells after each command: the echo of a script's
// command, the line of what the step changed, --quiet, the journal, and
// the warning for an attribute name that no component holds.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "Program.h"

namespace tooltest {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// Runs commands against bicycle.json. The arguments are taken by value because the fixed options
// are appended to the caller's own. A second call with the same Scratch overwrites run.script, so
// a loop can reuse one directory.
ProgramRun RunScript(const Scratch& scratch, const std::string& commands,
                     std::vector<std::string> arguments = {}) {
  const std::string script = scratch.Write("run.script", commands);
  // The trace goes to the null device because it would otherwise fill standard error, where the
  // tests look for messages.
  arguments.insert(arguments.end(), {"--structure", ToolData("bicycle.json"), "--script", script,
                                     "--trace", kNullDevice});
  return RunProgram(scratch, arguments);
}

// Each step of bicycle.json: the root's four pairs (its working area stays
// out), an instance's status that reaches no navigator object, an expand
// that brings one pair, a collapse that changes nothing, and a removal that
// grows from Hub.1 to its only-child father Wheel.1. Up to four pairs or
// objects are named; more are counted.
const char kSteps[] =
    "expand Bicycle\n"
    "# a comment is not echoed\n"
    "set Wheel.1 duplicationStatus 2\n"
    "expand Bicycle/Wheel.1\n"
    "collapse Bicycle/Wheel.1\n"
    "expand Bicycle/Wheel.1/Hub.1\n"
    "remove Bicycle/Wheel.1/Hub.1\n";

TEST(ReportTest, ScriptEchoesEachCommandAndTellsWhatItChanged) {
  Scratch scratch;
  const ProgramRun run = RunScript(scratch, kSteps);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // The whole output is compared, so an echoed comment or an extra report line fails too. Pairs
  // and navigator objects are counted apart: Wheel.1 and Wheel.2 are two pairs that share the
  // object Wheel, so the first expand gives 4 pairs but 3 objects. The redrawn occurrences follow
  // the pairs held so far: 4, then 4 + 1 = 5, then 5 + 2 = 7.
  EXPECT_THAT(
      Lines(run.out),
      ElementsAre(
          "> expand Bicycle",
          "changed: +4 pairs (Bicycle, Frame.1 (Frame), Wheel.1 (Wheel), Wheel.2 (Wheel)); values "
          "into 3 navigator objects (Bicycle, Frame, Wheel); 4 occurrences redrawn; 1 update; 1 "
          "compass refresh",
          "> set Wheel.1 duplicationStatus 2", "changed: 1 compass refresh",
          "> expand Bicycle/Wheel.1",
          "changed: +1 pair (Hub.1 (Hub)); values into 4 navigator objects (Bicycle, Frame, Wheel, "
          "Hub); 5 occurrences redrawn; 1 update; 1 compass refresh",
          "> collapse Bicycle/Wheel.1",
          "changed: nothing in the operation or the navigator objects",
          "> expand Bicycle/Wheel.1/Hub.1",
          "changed: +2 pairs (Axle.1 (Axle), Bearing.1 (Bearing)); values into 6 navigator "
          "objects; 7 occurrences redrawn; 1 update; 1 compass refresh",
          "> remove Bicycle/Wheel.1/Hub.1",
          "changed: -4 pairs (Wheel.1 (Wheel), Hub.1 (Hub), Axle.1 (Axle), Bearing.1 (Bearing)); "
          "1 update; 1 compass refresh"));
}

TEST(ReportTest, QuietLeavesOutEchoAndReports) {
  Scratch scratch;
  const ProgramRun quiet = RunScript(scratch, std::string(kSteps) + "op\n", {"--quiet"});
  ASSERT_EQ(quiet.exitCode, 0) << quiet.err;
  EXPECT_THAT(quiet.out, Not(HasSubstr("> ")));
  EXPECT_THAT(quiet.out, Not(HasSubstr("changed:")));
  // The totals add up the steps of kSteps. Pairs: 4 + 1 + 2 - 4 = 3. Updates: one for each of the
  // three expands and one for the removal. Compass refreshes: those four and one for the set; the
  // collapse adds neither.
  EXPECT_THAT(quiet.out, HasSubstr("operation: 3 pairs, 4 updates, 5 compass refreshes"))
      << "the steps still ran";
  // op aligns its columns.
  EXPECT_THAT(quiet.out, HasSubstr("pairs (reference, instance):\n"
                                   "  Bicycle  -\n"
                                   "  Frame    Frame.1\n"
                                   "  Wheel    Wheel.2\n"
                                   "attributes:\n"
                                   "  Bicycle    isViewToBeUpdated=1 duplicationStatus=0\n"));
}

// The set's modification event writes into Hub's navigator object only.
TEST(ReportTest, ModificationOfAReferenceNamesItsNavigatorObject) {
  Scratch scratch;
  // Both expands are needed first: Hub.1 enters the operation only when Wheel.1 is expanded, and
  // Wheel.2 stays closed, so a single occurrence of Hub is there to redraw.
  const ProgramRun run =
      RunScript(scratch, "expand Bicycle\nexpand Bicycle/Wheel.1\nset Hub duplicationStatus 5\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(Lines(run.out).back(),
            "changed: values into 1 navigator object (Hub); 1 occurrence redrawn; 1 compass "
            "refresh");
}

TEST(ReportTest, UnknownAttributeNameIsSetWithAWarning) {
  Scratch scratch;
  // The name differs from the known duplicationStatus only in the case of one letter, so this also
  // shows that names are compared with case.
  const ProgramRun run =
      RunScript(scratch, "expand Bicycle\nset Frame duplicationstatus 7\ndump\n", {"--quiet"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_THAT(run.out,
              HasSubstr("warning: the operation holds \"duplicationstatus\" for no component; set "
                        "all the same (known names: isViewToBeUpdated duplicationStatus)\n"));
  // The warning comes before the dump on the same stream, so parsing starts at the first brace;
  // the warning text holds none.
  const auto dump = nlohmann::json::parse(run.out.substr(run.out.find('{')));
  // The same value is a number in the operation and a string in the navigator object.
  EXPECT_EQ(dump["operation"]["attributes"]["Frame"]["duplicationstatus"], 7);
  EXPECT_EQ(dump["navigator"]["Frame"]["values"]["duplicationstatus"], "7");
}

TEST(ReportTest, KnownAttributeNameGetsNoWarning) {
  Scratch scratch;
  // No expand comes first, so this shows that duplicationStatus is known from the start. With
  // --quiet, a set that needs no warning prints nothing at all.
  const ProgramRun run = RunScript(scratch, "set Frame duplicationStatus 7\n", {"--quiet"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "");
}

// A name held before, on another component, is known; a new one is warned
// of with the first sixteen known names and the count of the others.
TEST(ReportTest, ManyNamesAreWarnedOfWithACutList) {
  Scratch scratch;
  std::string commands;
  for (int i = 0; i < 20; ++i) commands += "set Frame a" + std::to_string(i) + " 1\n";
  commands += "set Hub a3 2\nset Hub fresh 3\n";
  const ProgramRun run = RunScript(scratch, commands, {"--quiet"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  // Twenty warnings for a0 to a19 and one for fresh make 21. Setting a3 on Hub adds none, since
  // Frame already holds that name.
  ASSERT_EQ(lines.size(), 21u) << run.out;
  // When a19 is set, the two initial names and a0 to a18 are known, 21 in all. The sixteen shown
  // end at a13, which leaves 5.
  EXPECT_EQ(lines[19],
            "warning: the operation holds \"a19\" for no component; set all the same (known "
            "names: isViewToBeUpdated duplicationStatus a0 a1 a2 a3 a4 a5 a6 a7 a8 a9 a10 a11 a12 "
            "a13 and 5 more)");
  // By now a19 is known as well, so 22 names less the sixteen shown leave 6. The name being set is
  // not counted among the known ones.
  EXPECT_EQ(lines[20],
            "warning: the operation holds \"fresh\" for no component; set all the same (known "
            "names: isViewToBeUpdated duplicationStatus a0 a1 a2 a3 a4 a5 a6 a7 a8 a9 a10 a11 a12 "
            "a13 and 6 more)");
}

TEST(ReportTest, JournalCommandRecordsShowsAndClears) {
  Scratch scratch;
  const ProgramRun run = RunScript(scratch,
                                   "journal show\n"
                                   "journal on\n"
                                   "expand Bicycle\n"
                                   "journal show 2\n"
                                   "journal off\n"
                                   "collapse Bicycle\n"
                                   "journal show 1\n"
                                   "journal show\n"
                                   "journal clear\n"
                                   "journal show\n",
                                   {"--quiet"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  // Six lines come before the full listing and two after it, so eight is the least possible. The
  // check must stop the test here, because the ranges and indexes below would otherwise reach past
  // the end.
  ASSERT_GE(lines.size(), 8u) << run.out;
  EXPECT_THAT(std::vector<std::string>(lines.begin(), lines.begin() + 6),
              ElementsAre("the journal is off and empty (journal on starts it)",
                          "journal on, 0 lines", "TreeView(Copy).Collapse(Occ(Bicycle/Wheel.2))",
                          "PLMCopyCompassServices.RefreshEastCompass()",
                          AllOf(StartsWith("journal off, "), EndsWith(" lines")),
                          "PLMCopyCompassServices.RefreshEastCompass()"));
  // The whole journal: the expand's calls and nothing of the collapse.
  const std::size_t count = std::stoul(lines[4].substr(std::string("journal off, ").size()));
  ASSERT_EQ(lines.size(), 6 + count + 2) << run.out;
  EXPECT_EQ(lines[6], "TreeNotification.GetOperation() -> 1");
  EXPECT_EQ(lines[5 + count], "PLMCopyCompassServices.RefreshEastCompass()");
  EXPECT_THAT(
      std::vector<std::string>(lines.end() - 2, lines.end()),
      ElementsAre("journal off, 0 lines", "the journal is off and empty (journal on starts it)"));
}

TEST(ReportTest, JournalFileHoldsTheWholeRunWhateverIsCleared) {
  Scratch scratch;
  const std::string journal = (scratch.Dir() / "journal.txt").string();
  // The script never says "journal on": the option alone has the file written, and "journal clear"
  // takes nothing out of it.
  const ProgramRun run =
      RunScript(scratch, "expand Bicycle\njournal clear\nset Frame duplicationStatus 4\n",
                {"--quiet", "--journal", journal});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> lines = Lines(ReadFile(journal));
  ASSERT_FALSE(lines.empty());
  // The first and last lines bound the run: recording begins with the expand's first call and goes
  // on through the teardown, after the last command.
  EXPECT_EQ(lines.front(), "TreeNotification.GetOperation() -> 1");
  const auto has = [&](const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };
  EXPECT_TRUE(has("Operation.AddComponent(Bicycle, null) -> 0")) << "before the clear";
  EXPECT_TRUE(has("Nav(Frame).SetStringValue(duplicationStatus, 4)")) << "after the clear";
  EXPECT_EQ(lines.back(), "Dispatch.RemoveSubscriberCallbacks(object, EventManager)")
      << "the manager's teardown ends the run";
}

TEST(ReportTest, JournalCommandErrorsStopTheScript) {
  Scratch scratch;
  // Three ways to be wrong: an unknown word, a count that is no number, and a word too many. A
  // dump follows each one, so its JSON would appear if the script went on.
  for (const char* bad :
       {"journal maybe\ndump\n", "journal show many\ndump\n", "journal on now\ndump\n"}) {
    const ProgramRun run = RunScript(scratch, bad, {"--quiet"});
    EXPECT_EQ(run.exitCode, 2) << bad;
    // The message names the script and its line, 1 here because the bad command comes first.
    EXPECT_THAT(run.err, HasSubstr("run.script:1: journal")) << bad;
    EXPECT_THAT(run.out, Not(HasSubstr("\"operation\""))) << bad;
  }
}

}  // namespace
}  // namespace tooltest
