// Trace channels write their texts as they stand.
#include "QUVTrace.h"
#include "support/HostTest.h"

namespace plmtest {
namespace {

// Trace channels are opened and written to, and the result is read back from a capture by channel
// name or from a temporary file that takes the place of STDERR.
TEST(TraceTest, TextIsDataAndNumbersAreDecimal) {
  QUVTrace channel("TraceTest", "a channel of this test", 0, "STDERR", 1024);
  sim::TraceCapture capture("TraceTest");
  channel.TraPut("SetStringValue:");
  // TraPut leaves its line open, so this text joins the one before it.
  channel.TraPutLN("%s%n%d");
  channel.TraPutLN("count=", -12);
  channel.TraPutLN("\nbanner");
  EXPECT_THAT(capture.Lines(),
              ::testing::ElementsAre("SetStringValue:%s%n%d", "count=-12", "\nbanner"));
  const sim::TraceChannelInfo* info = sim::TraceRegistry::Get().Find("TraceTest");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->output, "STDERR");
}

TEST(TraceTest, StderrOutputCanBeRedirectedToAFile) {
  QUVTrace channel("TraceFile", "", 0, "STDERR", 1024);
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  sim::TraceRegistry::Get().Redirect("STDERR", file);
  channel.TraPutLN("line one");
  // Taken back before the file is closed, so that no later trace goes to a closed file.
  sim::TraceRegistry::Get().Redirect("STDERR", nullptr);
  std::rewind(file);
  char buffer[64] = {};
  ASSERT_NE(std::fgets(buffer, sizeof buffer, file), nullptr);
  EXPECT_STREQ(buffer, "line one\n");
  std::fclose(file);
}

}  // namespace
}  // namespace plmtest
