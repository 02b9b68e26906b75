// The audit names the object released once too often and the one left
// referenced, without crashing.
#include "QUVIPLMComponent.h"
#include "support/HostTest.h"

namespace plmtest {
namespace {

class AuditTest : public HostTest {
 protected:
  void SetUp() override { host.Load(sim::Structure().Reference("Rim").Root("Rim", "Main")); }
  void TearDown() override { host.GetAudit().Clear(); }  // these tests break the audit on purpose
};

TEST_F(AuditTest, ReleaseOnceTooOftenIsReportedByNameAndSurvived) {
  QUVIPLMComponent_var component(&Component("Rim"));
  ASSERT_TRUE(component != nullptr);
  component->Release();  // the handle's own reference
  component->Release();  // one too many: the host's reference is untouched
  EXPECT_THAT(host.GetAudit().Reports(), ::testing::ElementsAre("released once too often: Rim"));
  EXPECT_EQ(Component("Rim").Count(), 1u);
  component->AddRef();  // gives the handle back its reference for its destructor
}

TEST_F(AuditTest, ObjectStillReferencedIsReportedByName) {
  Component("Rim").AddRef();
  host.CheckReferences();
  EXPECT_THAT(host.GetAudit().Reports(),
              ::testing::ElementsAre("still referenced: Rim (1 reference)"));
  Component("Rim").Release();
  host.GetAudit().Clear();
  host.CheckReferences();
  EXPECT_TRUE(host.GetAudit().Clean());
}

TEST(HostLifetime, ASecondCurrentHostIsFatal) {
  sim::Host host;
  EXPECT_DEATH(sim::Host second, "a second host");
}

}  // namespace
}  // namespace plmtest
