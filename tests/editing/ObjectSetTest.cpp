// The set that the expand's push keeps of the components it has pushed, and
// the removal of the fathers it has listed: each address is new once and
// known from then on, whether the set was sized for all of them or had to
// grow, and neighbouring addresses, which share their low bits, are told
// apart.
#include <vector>

#include "editing/ObjectSet.h"
#include "support/HostTest.h"

namespace plmtest {
namespace {

class ObjectSetTest : public HostTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(ObjectSetTest, EachAddressIsNewOnceOnly) {
  std::vector<double> objects(1001);
  ObjectSet set(GetParam());
  for (std::size_t i = 0; i + 1 < objects.size(); ++i) {
    ASSERT_FALSE(set.Contains(&objects[i])) << i;
    ASSERT_TRUE(set.Insert(&objects[i])) << i;
    // Every earlier one is known, not only the last, and the next one is not.
    ASSERT_FALSE(set.Insert(&objects[i / 2]));
    ASSERT_TRUE(set.Contains(&objects[i / 2]));
    ASSERT_FALSE(set.Contains(&objects[i + 1]));
  }
  for (std::size_t i = 0; i + 1 < objects.size(); ++i) EXPECT_FALSE(set.Insert(&objects[i]));
}

// Sized for none, one, and all of them.
INSTANTIATE_TEST_SUITE_P(Sizes, ObjectSetTest, ::testing::Values(0, 1, 1000));

}  // namespace
}  // namespace plmtest
