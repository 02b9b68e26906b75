// The audit names the object released once too often and the one left
// referenced, without crashing.
#include "QUVCallbackManager.h"
#include "QUVIAdpPLMIdentificator.h"
#include "QUVIAlias.h"
#include "QUVIPLMComponent.h"
#include "QUVImmNavTreeNotification.h"
#include "QUVPLMID.h"
#include "support/HostTest.h"

namespace plmtest {
namespace {

class AuditTest : public HostTest {
 protected:
  void SetUp() override { host.Load(sim::Structure().Reference("Rim").Root("Rim", "Main")); }
  void TearDown() override { host.GetAudit().Clear(); }  // these tests break the audit on purpose
};

TEST_F(AuditTest, ReleaseOnceTooOftenIsReportedByNameAndSurvived) {
  host.SetLifetimes(sim::Lifetimes::Kept);
  QUVIPLMComponent_var component(&Component("Rim"));
  ASSERT_TRUE(component != nullptr);
  component->Release();  // the handle's own reference
  component->Release();  // one too many: the host's reference is untouched
  EXPECT_THAT(host.GetAudit().Reports(), ::testing::ElementsAre("released once too often: Rim"));
  EXPECT_EQ(Component("Rim").Count(), 1u);
  component->AddRef();  // gives the handle back its reference for its destructor
}

// Under real lifetimes the freed object stays a tombstone: its release and
// its use after the last release are reported with its label.
TEST_F(AuditTest, ATearOffReleasedOnceTooOftenOrUsedAfterItIsFreedIsReportedByName) {
  void* out = nullptr;
  ASSERT_EQ(Component("Rim").QueryInterface(IID_QUVIPLMComponent, &out), S_OK);
  auto* component = static_cast<QUVIPLMComponent*>(out);
  component->Release();
  component->Release();
  QUVIAdpPLMIdentificator* identificator = nullptr;
  component->GetAdpIdentificator(&identificator);
  ASSERT_NE(identificator, nullptr);
  identificator->Release();
  identificator->GetImpl(0);
  EXPECT_THAT(host.GetAudit().Reports(),
              ::testing::ElementsAre("released once too often: QUVIPLMComponent(Rim)",
                                     "used after its last release: QUVIPLMComponent(Rim)",
                                     "used after its last release: Id(Rim)"));
  EXPECT_EQ(Component("Rim").Count(), 1u);
}

// The host finds the component behind a tear-off without asking it; a freed
// one is still reported, as a call on it would be.
TEST_F(AuditTest, AFreedTearOffHandedBackToTheHostIsReportedByName) {
  void* out = nullptr;
  ASSERT_EQ(Component("Rim").QueryInterface(IID_QUVIPLMComponent, &out), S_OK);
  auto* component = static_cast<QUVIPLMComponent*>(out);
  EXPECT_EQ(sim::ComponentOf(component), &Component("Rim"));
  EXPECT_TRUE(host.GetAudit().Clean());
  component->Release();
  EXPECT_EQ(sim::ComponentOf(component), &Component("Rim"));
  EXPECT_THAT(host.GetAudit().Reports(),
              ::testing::ElementsAre("used after its last release: QUVIPLMComponent(Rim)"));
}

// The same for an identificator made for one caller, which the host finds
// behind the interface kept in it: a freed one handed back is reported.
TEST_F(AuditTest, AFreedIdentificatorHandedBackToTheHostIsReportedByName) {
  void* out = nullptr;
  ASSERT_EQ(Component("Rim").QueryInterface(IID_QUVIPLMComponent, &out), S_OK);
  auto* component = static_cast<QUVIPLMComponent*>(out);
  QUVIAdpPLMIdentificator* identificator = nullptr;
  ASSERT_EQ(component->GetAdpIdentificator(&identificator), S_OK);
  component->Release();
  QUVPLMID plmid;
  EXPECT_EQ(QUVPLMID::GetPLMIDFromAdpIdentificator(identificator, plmid), S_OK);
  EXPECT_TRUE(plmid == Component("Rim").Plmid());
  EXPECT_TRUE(host.GetAudit().Clean());
  identificator->Release();
  QUVPLMID again;
  QUVPLMID::GetPLMIDFromAdpIdentificator(identificator, again);
  EXPECT_THAT(host.GetAudit().Reports(),
              ::testing::ElementsAre("used after its last release: Id(Rim)"));
}

// A count taken and given back on a freed identificator is reported each
// time, however many references the tombstone was given after its freeing.
TEST_F(AuditTest, ReferencesCountedOnAFreedIdentificatorAreReportedByName) {
  QUVIAdpPLMIdentificator* identificator = nullptr;
  ASSERT_EQ(Component("Rim").GetAdpIdentificator(&identificator), S_OK);
  identificator->Release();
  EXPECT_TRUE(host.GetAudit().Clean());
  identificator->AddRef();
  identificator->AddRef();
  identificator->Release();
  identificator->Release();
  EXPECT_THAT(host.GetAudit().Reports(),
              ::testing::ElementsAre(
                  "used after its last release: Id(Rim)", "used after its last release: Id(Rim)",
                  "released once too often: Id(Rim)", "released once too often: Id(Rim)"));
}

// A freed tear-off stays a tombstone until the ring has come round to it:
// the identificators freed after it evict their oldest, never it. (Were it
// deleted, its release would be a sanitizer's report, or a crash.)
TEST_F(AuditTest, AFreedTearOffStaysATombstoneWhileNewerOnesAreFreed) {
  void* out = nullptr;
  ASSERT_EQ(Component("Rim").QueryInterface(IID_QUVIPLMComponent, &out), S_OK);
  auto* first = static_cast<QUVIPLMComponent*>(out);
  first->Release();
  for (std::size_t i = 1; i < sim::Graveyard::kTombstones; ++i) {
    QUVIAdpPLMIdentificator* identificator = nullptr;
    ASSERT_EQ(Component("Rim").GetAdpIdentificator(&identificator), S_OK);
    identificator->Release();
  }
  EXPECT_TRUE(host.GetAudit().Clean());
  first->Release();
  EXPECT_THAT(host.GetAudit().Reports(),
              ::testing::ElementsAre("released once too often: QUVIPLMComponent(Rim)"));
}

// Keeps the notification it is given, as a faulty handler would.
class Keeper : public QUVBaseUnknown {
 public:
  void On(QUVCallbackEvent, void*, QUVNotification* notification, QUVSubscriberData, QUVCallback) {
    kept = notification;
  }
  QUVNotification* kept = nullptr;
};

TEST_F(AuditTest, ANotificationUsedAfterItsDispatchIsReportedByName) {
  Keeper keeper;
  ::AddCallback(&keeper, &Navigator().Publisher(), QUVImmNavTreeNotification::ClassName(),
                static_cast<QUVSubscriberMethod>(&Keeper::On), nullptr);
  Navigator().PublishTree(&host.At("Rim"), 1);
  ASSERT_NE(keeper.kept, nullptr);
  EXPECT_TRUE(host.GetAudit().Clean());
  static_cast<QUVImmNavTreeNotification*>(keeper.kept)->GetOperation();
  EXPECT_THAT(host.GetAudit().Reports(),
              ::testing::ElementsAre("used after its last release: TreeNotification"));
  ::RemoveSubscriberCallbacks(&keeper, &Navigator().Publisher());
}

TEST_F(AuditTest, WhatACallerNeverReleasedIsReportedByName) {
  void* out = nullptr;
  ASSERT_EQ(Component("Rim").QueryInterface(IID_QUVIAlias, &out), S_OK);
  QUVIAdpPLMIdentificator* identificator = nullptr;
  Component("Rim").GetAdpIdentificator(&identificator);
  host.CheckReferences();
  EXPECT_THAT(host.GetAudit().Reports(),
              ::testing::UnorderedElementsAre("still referenced: QUVIAlias(Rim) (1 reference)",
                                              "still referenced: Id(Rim) (1 reference)"));
  static_cast<QUVBaseUnknown*>(out)->Release();
  identificator->Release();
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
