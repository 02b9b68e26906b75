// Loading the library at run time, as the host does: the trace channel
// exists from the loading, before any manager, until the unloading, and the
// marker is found by name. This program does not link the library.
#include <memory>

#include "support/HostTest.h"
#include "support/LoadedLibrary.h"

namespace plmtest {
namespace {

using Marker = int (*)();

class LibraryLoadTest : public HostTest {
 protected:
  void ReleaseAll() override { library.reset(); }
  static const sim::TraceChannelInfo* Channel() {
    return sim::TraceRegistry::Get().Find("PLMCopy");
  }
  std::unique_ptr<LoadedLibrary> library;
};

TEST_F(LibraryLoadTest, ChannelLivesFromLoadingToUnloadingAndMarkerAnswersOne) {
  ASSERT_EQ(Channel(), nullptr) << "the library is loaded already";

  library = std::make_unique<LoadedLibrary>(PLMCOPY_LIBRARY_FILE);
  ASSERT_TRUE(library->Loaded()) << library->Error();

  const sim::TraceChannelInfo* channel = Channel();
  ASSERT_NE(channel, nullptr) << "no trace channel after loading";
  EXPECT_EQ(channel->description, "Traces QUVPLMCopyRLKNavManagerTrace");
  EXPECT_EQ(channel->mode, 0);
  EXPECT_EQ(channel->output, "STDERR");
  EXPECT_EQ(channel->size, 1024);

  void* symbol = library->Symbol("VARNHOLT_KOB2_INTERNAL_PLMCopyModelRLKNav");
  ASSERT_NE(symbol, nullptr) << library->Error();
  EXPECT_EQ(reinterpret_cast<Marker>(symbol)(), 1);
  EXPECT_EQ(library->Symbol("QUVPLMCopyRLKNavManagerTrace"), nullptr)
      << "the trace channel object is internal";

  EXPECT_TRUE(library->Unload()) << library->Error();
  EXPECT_EQ(Channel(), nullptr) << "the trace channel outlived the unloading";
}

}  // namespace
}  // namespace plmtest
