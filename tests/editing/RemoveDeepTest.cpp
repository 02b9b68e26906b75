// A branch far deeper than a call stack could walk recursively.
#include "editing/RemoveFixture.h"

namespace plmtest {
namespace {

constexpr int kDepth = 100000;

class RemoveDeepTest : public ManagerTest {};

TEST_F(RemoveDeepTest, ABranchOfAHundredThousandLevelsIsRemovedWhole) {
  // Level n is reference "L<n>"; its one instance "I<n+1>" makes level n+1.
  sim::Structure structure;
  for (int level = 0; level < kDepth; ++level) {
    const std::string next = std::to_string(level + 1);
    if (level + 1 < kDepth)
      structure.Reference("L" + std::to_string(level), {{"I" + next, "L" + next}});
    else
      structure.Reference("L" + std::to_string(level));
  }
  structure.Root("L0", "Main");
  host.Load(structure);
  sim::Occurrence& top = *Navigator().Roots().front();
  Navigator().BuildAll(top);

  QUVIPLMOperation_var operation(&Operation());
  sim::Occurrence* leaf = &top;
  for (;;) {
    operation->AddComponent(QUVIPLMComponent_var(&leaf->Reference()),
                            QUVIPLMComponent_var(leaf->Instance()));
    if (leaf->Children().empty()) break;
    leaf = leaf->Children().front();
  }
  ASSERT_EQ(Operation().PairCount(), static_cast<std::size_t>(kDepth));

  MakeManager();
  // Every father has one child: the leaf's branch grows to the root.
  Navigator().PublishRemove({leaf}, 1);
  EXPECT_EQ(Operation().PairCount(), 0u);
  EXPECT_EQ(Operation().Updates(), 1);
  EXPECT_EQ(Plm().CompassRefreshes(), 1);
}

}  // namespace
}  // namespace plmtest
