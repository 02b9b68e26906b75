// The rule that makes an id of a STEP file's text, on the texts that a file
// may hold and a script could not name.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "structure/StepNames.h"
#include "structure/StructureFile.h"
#include "structure/StructureJson.h"

namespace plmtest {
namespace {

TEST(StepNamesTest, EveryStemIsTheFormOfAnId) {
  const struct {
    const char* text;
    const char* stem;
  } cases[] = {
      {"a/b c\td", "a_b_c_d"},
      {"\x1b[2Jbolt\x07", "_[2Jbolt_"},
      {"#top", "_top"},
      {"##", "_#"},
      {"del\x7f", "del_"},
      {"csi\xc2\x9b"
       "x",
       "csi_x"},                         // U+009B, a control of C1
      {"Geh\xe4use", "Geh\xc3\xa4use"},  // ISO 8859-1 where no UTF-8
      {"Stra\xc3\x9f"
       "e",
       "Stra\xc3\x9f"
       "e"},          // UTF-8 as it is
      {"\x9b", "_"},  // a byte that reads as a C1 control
      {"\xf0\x9f\x94\xa9 bolt", "\xf0\x9f\x94\xa9_bolt"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(structure::IdStem(c.text), c.stem) << c.text;
    EXPECT_EQ(structure::IdFault(c.stem), "") << c.stem;
  }
}

// Long stems are cut, at a character's start, and stay unique; many claims
// of one stem each get the next suffix.
TEST(StepNamesTest, ClaimsAreCutAndUnique) {
  structure::IdPool pool;
  const std::string wide = std::string(1023, 'x') + "\xc3\xa4" + std::string(500, 'y');
  std::set<std::string> ids;
  for (int i = 0; i < 3; ++i) ids.insert(pool.Claim(wide));
  ASSERT_EQ(ids.size(), 3u);
  for (const std::string& id : ids) {
    EXPECT_EQ(structure::IdFault(id), "") << id.substr(1000);
    EXPECT_EQ(id.compare(0, 1000, wide, 0, 1000), 0);
  }
  EXPECT_EQ(ids.count(std::string(1023, 'x')), 1u) << "cut before the two bytes of the ä";
  EXPECT_EQ(ids.count(std::string(1022, 'x') + "~2"), 1u);
  for (int i = 0; i < 10000; ++i) pool.Claim("bolt");
  EXPECT_TRUE(pool.Taken("bolt~10000"));
  EXPECT_FALSE(pool.Taken("bolt~10001"));
}

}  // namespace
}  // namespace plmtest
