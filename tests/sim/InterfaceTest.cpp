// Interface casts: one tie per object and interface (or a new one at each
// query, when asked), sharing the object's count, GetImpl giving the object,
// interfaces that can be withheld.
#include "QUVIAlias.h"
#include "QUVIImmOccurrenceNavigate.h"
#include "QUVIPLMComponent.h"
#include "support/HostTest.h"

namespace plmtest {
namespace {

class InterfaceTest : public HostTest {
 protected:
  void SetUp() override {
    host.Load(sim::Structure()
                  .Reference("Bike", {{"Rim.1", "Rim"}})
                  .Reference("Rim")
                  .Root("Bike", "Main"));
  }
};

TEST_F(InterfaceTest, OneStablePointerPerObjectAndInterface) {
  sim::Component& rim = Component("Rim");
  void* first = nullptr;
  void* second = nullptr;
  ASSERT_EQ(rim.QueryInterface(IID_QUVIPLMComponent, &first), S_OK);
  auto* component = static_cast<QUVIPLMComponent*>(first);
  ASSERT_EQ(component->QueryInterface(IID_QUVIPLMComponent, &second), S_OK);
  EXPECT_EQ(first, second);
  EXPECT_EQ(component->GetImpl(0), static_cast<QUVBaseUnknown*>(&rim));
  EXPECT_EQ(rim.Count(), 3u) << "the tie shares the object's count";
  void* alias = nullptr;
  ASSERT_EQ(component->QueryInterface(IID_QUVIAlias, &alias), S_OK);
  EXPECT_NE(alias, first);
  EXPECT_EQ(static_cast<QUVIAlias*>(alias)->GetAlias(), QUVUnicodeString("Rim"));
  static_cast<QUVIAlias*>(alias)->Release();
  component->Release();
  component->Release();
  EXPECT_EQ(rim.Count(), 1u);
}

TEST_F(InterfaceTest, AnObjectCanHandOutANewPointerAtEachQuery) {
  sim::Component& rim = Component("Rim");
  rim.HandOutNewTies();
  QUVIPLMComponent_var first(&rim);
  QUVIPLMComponent_var second(&rim);
  ASSERT_TRUE(first != nullptr && second != nullptr);
  EXPECT_NE(first.Get(), second.Get());
  EXPECT_EQ(first->GetImpl(0), second->GetImpl(0));
  EXPECT_EQ(second->GetImpl(0), static_cast<QUVBaseUnknown*>(&rim));
  EXPECT_EQ(rim.Count(), 3u) << "both share the object's count";
}

TEST_F(InterfaceTest, WithheldInterfaceGivesANullHandleAndNoReference) {
  sim::Component& rim = Component("Rim");
  rim.Withhold(IID_QUVIPLMComponent);
  QUVIPLMComponent_var component(&rim);
  EXPECT_TRUE(!component);
  EXPECT_EQ(rim.Count(), 1u);
  rim.Withhold(IID_QUVIPLMComponent, false);
  component = &rim;
  EXPECT_TRUE(component != nullptr);
}

TEST_F(InterfaceTest, QueryByNameAndIsAKindOf) {
  void* out = nullptr;
  ASSERT_EQ(host.At("Bike").QueryInterface("QUVIImmOccurrenceNavigate", &out), S_OK);
  auto* occurrence = static_cast<QUVIImmOccurrenceNavigate*>(out);
  EXPECT_TRUE(occurrence->IsAKindOf("QUVBaseUnknown"));
  EXPECT_FALSE(occurrence->IsAKindOf("QUVNotification"));
  EXPECT_EQ(host.At("Bike").QueryInterface("NoSuchInterface", &out), E_NOINTERFACE);
  EXPECT_EQ(out, nullptr);
  occurrence->Release();
}

TEST_F(InterfaceTest, HandlesHoldOneReferenceAndCastBetweenInterfaces) {
  sim::Occurrence& bike = host.At("Bike");
  {
    QUVBaseUnknown_var object(&bike);
    QUVIImmOccurrenceNavigate_var occurrence(object);
    // The copy is what is counted: it holds a reference of its own.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    QUVIImmOccurrenceNavigate_var copy(occurrence);
    EXPECT_EQ(bike.Count(), 4u);
    EXPECT_EQ(copy.Get(), occurrence.Get());
    QUVIPLMComponent_var none(occurrence);  // an occurrence is no component
    EXPECT_TRUE(none == nullptr);
  }
  EXPECT_EQ(bike.Count(), 1u);
}

TEST_F(InterfaceTest, UsingANullHandleIsFatal) {
  QUVIPLMComponent_var component;
  EXPECT_DEATH(component->GetAdpIdentificator(nullptr), "null QUVIPLMComponent_var");
}

}  // namespace
}  // namespace plmtest
