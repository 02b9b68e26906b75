// Lists are indexed from 1; any other index is a fatal error that names the
// list type and the index.
#include "QUVListPtrQUVIPLMComponent.h"
#include "QUVListValQUVString.h"
#include "support/HostTest.h"

namespace plmtest {
namespace {

TEST(ListTest, IndexFromOne) {
  QUVListValQUVString names;
  names.Append("first");
  names.Append("second");
  ASSERT_EQ(names.Size(), 2);
  EXPECT_EQ(names[1], QUVString("first"));
  EXPECT_EQ(names[2], QUVString("second"));
}

TEST(ListDeathTest, OutOfRangeNamesTheListAndTheIndex) {
  QUVListValQUVString names;
  names.Append("only");
  EXPECT_DEATH(names[0], "QUVListValQUVString index 0 out of range 1..1");
  EXPECT_DEATH(names[2], "QUVListValQUVString index 2 out of range 1..1");
  QUVListPtrQUVIPLMComponent components(0);
  EXPECT_DEATH(components[1], "QUVListPtrQUVIPLMComponent index 1 out of range 1..0");
}

TEST(ListTest, PointerListEntriesCanBeNulledAndEmptied) {
  QUVListPtrQUVIPLMComponent components(0);
  components.Append(nullptr);
  components.Append(reinterpret_cast<QUVIPLMComponent*>(&components));
  components[2] = nullptr;
  EXPECT_EQ(static_cast<QUVIPLMComponent*>(components[2]), nullptr);
  components.RemoveAll(1);
  EXPECT_EQ(components.Size(), 0);
}

}  // namespace
}  // namespace plmtest
