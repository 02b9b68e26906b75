// Loading the library at run time, as the host does: the trace channel
// exists from the loading, before any manager, until the unloading, and the
// marker is found by name. This program does not link the library.
#include <dlfcn.h>

#include "support/HostTest.h"

namespace plmtest {
namespace {

using Marker = int (*)();

class LibraryLoadTest : public HostTest {
 protected:
  void ReleaseAll() override {
    if (library) dlclose(library);
    library = nullptr;
  }
  static const sim::TraceChannelInfo* Channel() {
    return sim::TraceRegistry::Get().Find("PLMCopy");
  }
  void* library = nullptr;
};

TEST_F(LibraryLoadTest, ChannelLivesFromLoadingToUnloadingAndMarkerAnswersOne) {
  ASSERT_EQ(Channel(), nullptr) << "the library is loaded already";

  library = dlopen(PLMCOPY_LIBRARY_FILE, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << dlerror();

  const sim::TraceChannelInfo* channel = Channel();
  ASSERT_NE(channel, nullptr) << "no trace channel after loading";
  EXPECT_EQ(channel->description, "Traces QUVPLMCopyRLKNavManagerTrace");
  EXPECT_EQ(channel->mode, 0);
  EXPECT_EQ(channel->output, "STDERR");
  EXPECT_EQ(channel->size, 1024);

  void* symbol = dlsym(library, "VARNHOLT_KOB2_INTERNAL_PLMCopyModelRLKNav");
  ASSERT_NE(symbol, nullptr) << dlerror();
  EXPECT_EQ(reinterpret_cast<Marker>(symbol)(), 1);
  EXPECT_EQ(dlsym(library, "QUVPLMCopyRLKNavManagerTrace"), nullptr)
      << "the trace channel object is internal";

  EXPECT_EQ(dlclose(library), 0) << dlerror();
  library = nullptr;
  EXPECT_EQ(Channel(), nullptr) << "the trace channel outlived the unloading";
}

}  // namespace
}  // namespace plmtest
