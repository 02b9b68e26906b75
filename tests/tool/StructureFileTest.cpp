// The model that a structure file gives: defaults, and the trees of roots.
#include "sim/io/StructureFile.h"
#include "support/HostTest.h"

namespace plmtest {
namespace {

sim::ProductStructure Parse(const std::string& text) {
  sim::ProductStructure structure;
  std::string error;
  EXPECT_TRUE(sim::ParseStructure(text, "test.json", structure, error)) << error;
  return structure;
}

TEST(StructureFileTest, MembersLeftOutTakeTheirDefaults) {
  const sim::ProductStructure structure = Parse(R"json({
    "references": [
      {"id": "Bike", "instances": [{"id": "Wheel.1", "of": "Wheel"},
                                   {"id": "Wheel.2", "of": "Wheel", "component": false}]},
      {"id": "Wheel", "alias": null, "folder": [true, false], "component": false},
      {"id": "Work", "alias": "Bike_Working_Area", "folder": [false, true]}],
    "roots": [{"reference": "Bike", "tree": "Main"}]})json");
  ASSERT_EQ(structure.references.size(), 3u);
  const sim::ReferenceSpec& bike = structure.references[0];
  EXPECT_EQ(bike.alias, "Bike");
  EXPECT_FALSE(bike.folderFirst);
  EXPECT_FALSE(bike.folderSecond);
  EXPECT_TRUE(bike.component);
  ASSERT_EQ(bike.instances.size(), 2u);
  EXPECT_TRUE(bike.instances[0].component);
  EXPECT_FALSE(bike.instances[1].component);
  const sim::ReferenceSpec& wheel = structure.references[1];
  EXPECT_EQ(wheel.alias, std::nullopt);
  EXPECT_TRUE(wheel.folderFirst);
  EXPECT_FALSE(wheel.folderSecond);
  EXPECT_FALSE(wheel.component);
  EXPECT_EQ(structure.references[2].alias, "Bike_Working_Area");
  EXPECT_TRUE(structure.references[2].folderSecond);
}

class StructureLoadTest : public HostTest {};

// Roots that name a tree share it; a root without one gets a tree of its own,
// distinct even from a tree named like it.
TEST_F(StructureLoadTest, RootsShareNamedTreesAndOthersGetTheirOwn) {
  host.Load(Parse(R"json({
    "references": [{"id": "A"}, {"id": "B"}, {"id": "C"}, {"id": "D"}],
    "roots": [{"reference": "A", "tree": "Main"}, {"reference": "B"},
              {"reference": "C", "tree": "Main"}, {"reference": "D", "tree": "(B)"}]})json"));
  ASSERT_EQ(Navigator().Trees().size(), 3u);
  EXPECT_EQ(&host.At("A").Tree(), &host.At("C").Tree());
  EXPECT_NE(&host.At("B").Tree(), &host.At("D").Tree());
  EXPECT_NE(&host.At("B").Tree(), &host.At("A").Tree());
  EXPECT_EQ(Navigator().Roots().size(), 4u);
}

}  // namespace
}  // namespace plmtest
