// The simulator at a terminal: the start-up line, Tab completion, the
// history kept between sessions, Ctrl-C, and the trace told apart from the
// simulator's own output.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Program.h"
#include "Terminal.h"

namespace tooltest {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

const char kPrompt[] = "plmcopy> ";

// Types the keys at the next prompt: keys typed before the line editor
// takes the terminal are read by the terminal's own line mode, where
// Ctrl-D, for one, means something else.
void AtPrompt(Terminal& terminal, const std::string& keys) {
  ASSERT_TRUE(terminal.WaitFor(kPrompt)) << terminal.Screen();
  ASSERT_TRUE(terminal.WaitForKeys()) << terminal.Screen();
  terminal.Type(keys);
}

// A session whose history lives in the scratch directory.
std::vector<std::string> StateIn(const Scratch& scratch) {
  return {"XDG_STATE_HOME=" + (scratch.Dir() / "state").string()};
}

TEST(TerminalTest, StartUpLineNamesTheBuiltInSampleAndHowToLoadTheFile) {
  Scratch scratch;
  Terminal terminal({"--trace", "/dev/null"}, StateIn(scratch));
  ASSERT_TRUE(terminal.WaitFor(kPrompt)) << terminal.Screen();
  EXPECT_THAT(terminal.Screen(), HasSubstr("on the built-in sample"));
  EXPECT_THAT(terminal.Screen(), HasSubstr("--structure examples/cargo-bike.json loads the file"));
  terminal.Type("quit\r");
  EXPECT_EQ(terminal.Exit(), 0) << terminal.Screen();
}

// Tab completes a command, a root, a built child, a component id and an
// attribute name; each command then does what its full form does.
TEST(TerminalTest, TabCompletesCommandsPathsComponentsAndAttributes) {
  Scratch scratch;
  Terminal terminal({"--trace", "/dev/null"}, StateIn(scratch));
  AtPrompt(terminal, "exp\tCa\t\r");
  ASSERT_TRUE(terminal.WaitFor("changed: +6 pairs")) << terminal.Screen();
  AtPrompt(terminal, "expand CargoBike/Dri\t\r");
  ASSERT_TRUE(terminal.WaitFor("changed: +4 pairs (Motor.1 (Motor)")) << terminal.Screen();
  AtPrompt(terminal, "set Seat.\tdupl\t4\r");
  ASSERT_TRUE(terminal.WaitFor("changed: ")) << terminal.Screen();
  AtPrompt(terminal, "why CargoBike/Seat.1\r");
  ASSERT_TRUE(terminal.WaitFor("instance    Seat.1: component interface")) << terminal.Screen();
  EXPECT_TRUE(
      terminal.WaitFor("attributes in the operation: isViewToBeUpdated=1 "
                       "duplicationStatus=4"))
      << terminal.Screen();
  AtPrompt(terminal, "quit\r");
  EXPECT_EQ(terminal.Exit(), 0) << terminal.Screen();
  EXPECT_THAT(terminal.Screen(), Not(HasSubstr("plmcopy-sim: line")));
}

TEST(TerminalTest, CtrlCClearsTheLineAndCtrlDEndsTheSession) {
  Scratch scratch;
  Terminal terminal({"--trace", "/dev/null"}, StateIn(scratch));
  AtPrompt(terminal, "explode everything");
  ASSERT_TRUE(terminal.WaitFor("everything")) << terminal.Screen();
  terminal.Type("\x03");
  // The editor redraws the cut line; keys typed before that are flushed
  // with the interrupt, as at any terminal.
  ASSERT_TRUE(terminal.WaitFor("\033[K")) << terminal.Screen();
  // The editor may flush the input once more as it takes the terminal back
  // after its redraw, so keys typed at once can still be lost: type until
  // they are echoed. Each try kills the line first (Ctrl+U), so that a try
  // that was only slow, not lost, leaves no second word on the line.
  bool echoed = false;
  for (int attempt = 0; attempt < 20 && !echoed; ++attempt) {
    terminal.Type("\x15tree");
    echoed = terminal.WaitFor("tree", 3000);
  }
  ASSERT_TRUE(echoed) << terminal.Screen();
  terminal.Type("\r");
  ASSERT_TRUE(terminal.WaitFor("[+] CargoBike")) << terminal.Screen();
  AtPrompt(terminal, "\x04");
  EXPECT_EQ(terminal.Exit(), 0) << terminal.Screen();
  EXPECT_THAT(terminal.Screen(), Not(HasSubstr("unknown command")));
}

struct HistoryCase {
  const char* name;
  std::vector<std::string> environment;  // "@" stands for the scratch directory
  std::string file;                      // below the scratch directory
};

std::ostream& operator<<(std::ostream& out, const HistoryCase& c) { return out << c.name; }

class HistoryTest : public ::testing::TestWithParam<HistoryCase> {};

// The next session recalls the last one's command with the Up key.
TEST_P(HistoryTest, IsKeptBetweenSessions) {
  Scratch scratch;
  std::vector<std::string> environment = GetParam().environment;
  for (std::string& variable : environment)
    if (const std::size_t at = variable.find('@'); at != std::string::npos)
      variable.replace(at, 1, scratch.Dir().string());
  {
    Terminal first({"--trace", "/dev/null"}, environment);
    AtPrompt(first, "expand CargoBike\r");
    ASSERT_TRUE(first.WaitFor("changed: +6 pairs")) << first.Screen();
    AtPrompt(first, "quit\r");
    ASSERT_EQ(first.Exit(), 0) << first.Screen();
  }
  EXPECT_THAT(ReadFile((scratch.Dir() / GetParam().file).string()), HasSubstr("CargoBike"));
  Terminal second({"--trace", "/dev/null"}, environment);
  AtPrompt(second, "\033[A\033[A\r");
  EXPECT_TRUE(second.WaitFor("changed: +6 pairs")) << second.Screen();
  AtPrompt(second, "quit\r");
  EXPECT_EQ(second.Exit(), 0) << second.Screen();
}

INSTANTIATE_TEST_SUITE_P(Places, HistoryTest,
                         ::testing::Values(HistoryCase{"UnderXdgStateHome",
                                                       {"XDG_STATE_HOME=@/state"},
                                                       "state/plmcopy-sim/history"},
                                           HistoryCase{"UnderHomeWithoutIt",
                                                       {"XDG_STATE_HOME", "HOME=@"},
                                                       ".local/state/plmcopy-sim/history"}),
                         [](const auto& test) { return std::string(test.param.name); });

// On a terminal, trace lines are dim, or after a prefix with NO_COLOR; the
// simulator's own lines are neither.
TEST(TerminalTest, TraceLinesAreToldApart) {
  Scratch scratch;
  const std::string script = scratch.Write("run.script", "expand CargoBike\n");
  const std::string banner = "------------- QUVPLMCopyRLKNavManager::OnExpandStatusChange";
  {
    Terminal dim({"--script", script}, {"NO_COLOR"});
    EXPECT_EQ(dim.Exit(), 0) << dim.Screen();
    EXPECT_THAT(dim.Screen(), HasSubstr("\033[2m" + banner));
    EXPECT_THAT(dim.Screen(), HasSubstr("\033[2mexpandStatus=1\033[0m"));
    EXPECT_THAT(dim.Screen(), HasSubstr("\r\nchanged: +6 pairs"));
  }
  Terminal prefixed({"--script", script}, {"NO_COLOR=1"});
  EXPECT_EQ(prefixed.Exit(), 0) << prefixed.Screen();
  EXPECT_THAT(prefixed.Screen(), HasSubstr("trace: " + banner));
  EXPECT_THAT(prefixed.Screen(), HasSubstr("trace: expandStatus=1\r\n"));
  EXPECT_THAT(prefixed.Screen(), Not(HasSubstr("\033[")));
  EXPECT_THAT(prefixed.Screen(), Not(HasSubstr("trace: changed")));
}

// --trace FILE is written line by line: what the expand traced is in the
// file when its report comes, while the session still runs.
TEST(TerminalTest, TraceFileIsWrittenAsTheSessionRuns) {
  Scratch scratch;
  const std::string trace = (scratch.Dir() / "trace.txt").string();
  Terminal terminal({"--trace", trace}, StateIn(scratch));
  AtPrompt(terminal, "expand CargoBike\r");
  ASSERT_TRUE(terminal.WaitFor("changed: +6 pairs")) << terminal.Screen();
  EXPECT_THAT(ReadFile(trace), HasSubstr("expandStatus=1\n"));
  AtPrompt(terminal, "quit\r");
  EXPECT_EQ(terminal.Exit(), 0) << terminal.Screen();
}

}  // namespace
}  // namespace tooltest
