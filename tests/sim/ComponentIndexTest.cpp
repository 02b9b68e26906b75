// The host finds its components by id, however many there are, and refuses
// an id given twice.
#include "support/HostTest.h"

namespace plmtest {
namespace {

using ComponentIndexTest = HostTest;

TEST_F(ComponentIndexTest, EveryIdIsFoundAsTheTableGrows) {
  // No room reserved: the table grows many times over. Ids that differ in
  // one character, and prefixes of each other.
  sim::Plm& plm = host.GetPlm();
  std::vector<sim::Component*> made;
  for (int i = 0; i < 5000; ++i) {
    const std::string id = (i % 2 ? "P" : "P.") + std::to_string(i);
    made.push_back(&plm.AddComponent(
        i % 3 ? sim::Component::Kind::Reference : sim::Component::Kind::Instance, id));
  }
  for (int i = 0; i < 5000; ++i) {
    const std::string id = (i % 2 ? "P" : "P.") + std::to_string(i);
    ASSERT_EQ(plm.Find(id), made[static_cast<std::size_t>(i)]) << id;
  }
  for (const char* missing : {"", "P", "P.", "P.1", "P0", "P5000", "p1"})
    EXPECT_EQ(plm.Find(missing), nullptr) << missing;
}

TEST_F(ComponentIndexTest, AnIdGivenTwiceIsFatal) {
  host.GetPlm().AddComponent(sim::Component::Kind::Reference, "Rim");
  EXPECT_DEATH(host.GetPlm().AddComponent(sim::Component::Kind::Instance, "Rim"),
               "component id Rim used twice");
}

}  // namespace
}  // namespace plmtest
