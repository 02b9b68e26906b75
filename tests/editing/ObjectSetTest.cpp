// The set that the expand's push keeps of the components it has pushed:
// each address is new once, whether the set was sized for all of them or
// had to grow, and neighbouring addresses, which share their low bits, are
// told apart.
#include <vector>

#include "editing/ObjectSet.h"
#include "support/HostTest.h"

namespace plmtest {
namespace {

class ObjectSetTest : public HostTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(ObjectSetTest, EachAddressIsNewOnceOnly) {
  std::vector<double> objects(1000);
  ObjectSet set(GetParam());
  for (const double& object : objects) {
    ASSERT_TRUE(set.Insert(&object)) << &object - objects.data();
    // Every earlier one is known, not only the last.
    ASSERT_FALSE(set.Insert(&objects[static_cast<std::size_t>(&object - objects.data()) / 2]));
  }
  for (const double& object : objects) EXPECT_FALSE(set.Insert(&object));
}

// Sized for none, one, and all of them.
INSTANTIATE_TEST_SUITE_P(Sizes, ObjectSetTest, ::testing::Values(0, 1, 1000));

}  // namespace
}  // namespace plmtest
