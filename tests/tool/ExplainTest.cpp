// Why an object is where it is: the tree's reasons for a pair left out and
// its aliases, why PATH and children PATH, on folders.json, which holds one
// occurrence of each case.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Program.h"

namespace tooltest {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

ProgramRun RunFolders(const Scratch& scratch, const std::string& commands) {
  const std::string script = scratch.Write("run.script", commands);
  return RunProgram(scratch, {"--quiet", "--structure", ToolData("folders.json"), "--script",
                              script, "--trace", kNullDevice});
}

// Each row out of the operation says why: the working area by its second
// flag and alias, the two folders of the first flag by their alias, a
// reference without the component interface, a removed pair, a root never
// expanded. What a folder holds comes in; an alias that holds
// "_Working_Area" under the first flag is no folder of the filter; an
// instance without the component interface is held as its reference alone.
TEST(ExplainTest, TreeTellsWhyAPairIsOutAndShowsAliases) {
  Scratch scratch;
  const ProgramRun run =
      RunFolders(scratch, "expand Bike\nexpand Bike/Res.1\nremove Bike/Rack.1\ntree\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_THAT(
      Lines(run.out),
      ElementsAre(
          "[-] Bike                                           op  isViewToBeUpdated=1 "
          "duplicationStatus=0",
          "      Work.1 (Bike_Working_Area)                   --  (out: folder: second "
          "flag set and alias \"Bike_Working_Area\" holds \"_Working_Area\")",
          "      Picked.1 (Picked, alias \"Selected Objects\")  --  (out: folder: first "
          "flag set and alias \"Selected Objects\")",
          "  [-] Res.1 (Res, alias \"Results\")                 --  (out: folder: first "
          "flag set and alias \"Results\")",
          "        Report.1 (Report)                          op  isViewToBeUpdated=1 "
          "duplicationStatus=1",
          "      Notes.1 (Notes)                              --  (out: no component "
          "interface)",
          "      Rack.1 (Rack)                                --  isViewToBeUpdated=1 "
          "duplicationStatus=0  (out: removed)",
          "      Lamp.1 (Lamp, no alias)                      op  isViewToBeUpdated=1 "
          "duplicationStatus=0",
          "      Bell.1 (Bell, alias \"Bell_Working_Area\")     op  isViewToBeUpdated=1 "
          "duplicationStatus=0",
          "    Spare                                          --  (out: not expanded yet)"));
}

// Columns line up by characters, not bytes ("Gehäuse" takes seven columns
// and eight bytes), in the tree and in the operation.
TEST(ExplainTest, RowsOfNonAsciiIdsLineUp) {
  Scratch scratch;
  const std::string structure = scratch.Write(
      "s.json",
      "{\"references\": [{\"id\": \"Top\", \"instances\": [{\"id\": \"Gehäuse.1\", \"of\": "
      "\"Gehäuse\"}, {\"id\": \"Rahmen.1\", \"of\": \"Rahmen\"}]}, {\"id\": \"Gehäuse\"}, "
      "{\"id\": \"Rahmen\"}], \"roots\": [{\"reference\": \"Top\"}]}");
  const std::string script = scratch.Write("run.script", "expand Top\ntree\nop\n");
  const ProgramRun run = RunProgram(
      scratch, {"--quiet", "--structure", structure, "--script", script, "--trace", kNullDevice});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_THAT(Lines(run.out),
              ElementsAre("[-] Top                    op  isViewToBeUpdated=1 duplicationStatus=0",
                          "      Gehäuse.1 (Gehäuse)  op  isViewToBeUpdated=1 duplicationStatus=0",
                          "      Rahmen.1 (Rahmen)    op  isViewToBeUpdated=1 duplicationStatus=0",
                          "operation: 3 pairs, 1 update, 1 compass refresh",
                          "pairs (reference, instance):", "  Top      -", "  Gehäuse  Gehäuse.1",
                          "  Rahmen   Rahmen.1",
                          "attributes:", "  Top        isViewToBeUpdated=1 duplicationStatus=0",
                          "  Gehäuse    isViewToBeUpdated=1 duplicationStatus=0",
                          "  Rahmen     isViewToBeUpdated=1 duplicationStatus=0",
                          "  Gehäuse.1  isViewToBeUpdated=1 duplicationStatus=0",
                          "  Rahmen.1   isViewToBeUpdated=1 duplicationStatus=0"));
}

// Expanding the father again brings the removed pair back, and the tree
// stops calling it removed.
TEST(ExplainTest, PairBroughtBackIsNoLongerRemoved) {
  Scratch scratch;
  const ProgramRun run =
      RunFolders(scratch, "expand Bike\nremove Bike/Rack.1\nexpand Bike\ntree\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_THAT(run.out, HasSubstr("Rack.1 (Rack)                                op  "));
}

TEST(ExplainTest, WhyTellsEverythingAboutAnOccurrence) {
  Scratch scratch;
  const ProgramRun run = RunFolders(scratch, "expand Bike\nwhy Bike/Picked.1\nwhy Bike/Lamp.1\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_THAT(
      Lines(run.out),
      ElementsAre(
          "Bike/Picked.1",
          "  reference   Picked: alias \"Selected Objects\", folder flags [true, false], "
          "component interface",
          "              attributes in the operation: none",
          "  instance    Picked.1: component interface",
          "              attributes in the operation: none",
          "  filter      no candidate: folder: first flag set and alias \"Selected Objects\"",
          "  operation   does not hold its pair: folder: first flag set and alias \"Selected "
          "Objects\"",
          "  navigator   collapsed, redrawn 0 times, texts of Picked's object: none",
          "  children    Bike/Picked.1 (Picked): no children",
          // An instance without the component interface: the operation holds
          // its reference alone, and marks only the reference.
          "Bike/Lamp.1",
          "  reference   Lamp: no alias interface, folder flags [false, false], component "
          "interface",
          "              attributes in the operation: isViewToBeUpdated=1 duplicationStatus=0",
          "  instance    Lamp.1: no component interface (its pair is the reference's alone)",
          "              attributes in the operation: none", "  filter      a candidate",
          "  operation   holds its pair",
          "  navigator   collapsed, redrawn 1 time, texts of Lamp's object: isViewToBeUpdated=1 "
          "duplicationStatus=0",
          "  children    Bike/Lamp.1 (Lamp): no children"));
}

TEST(ExplainTest, ChildrenListsThemBuiltOrNot) {
  Scratch scratch;
  const ProgramRun run =
      RunFolders(scratch, "children Bike\nexpand Bike\nexpand Bike/Res.1\nchildren Bike/Res.1\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_THAT(
      Lines(run.out),
      ElementsAre("Bike (Bike): 7 children, not built yet (expand builds them)",
                  "  Work.1 (Bike_Working_Area)", "  Picked.1 (Picked)", "  Res.1 (Res)  1 child",
                  "  Notes.1 (Notes)", "  Rack.1 (Rack)", "  Lamp.1 (Lamp)", "  Bell.1 (Bell)",
                  "Bike/Res.1 (Res): 1 child, built", "  Report.1 (Report)"));
}

}  // namespace
}  // namespace tooltest
