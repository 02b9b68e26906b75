// The host's attribute names: texts told apart by every byte.
#include <gtest/gtest.h>

#include <string>

#include "sim/core/Names.h"

namespace plmtest {
namespace {

TEST(NamesTest, TextsOfEveryLengthDifferAtEveryByte) {
  // Lengths around the words that the compare reads, and one byte changed
  // at each place in turn, the overlapping words included.
  for (std::size_t size = 0; size <= 40; ++size) {
    const std::string text(size, 'a');
    std::string same = text;
    EXPECT_TRUE(sim::SameText(text.data(), same.data(), size)) << size;
    for (std::size_t at = 0; at < size; ++at) {
      std::string other = text;
      other[at] = 'b';
      EXPECT_FALSE(sim::SameText(text.data(), other.data(), size)) << size << " at " << at;
    }
  }
}

TEST(NamesTest, ANameRewrittenWhereItLayIsLookedUpAnew) {
  sim::Names names;
  std::string text = "duplicationStatus";
  const std::uint32_t status = names.Of(text).number;
  text[9] = 'X';  // in the middle word, where the last one overlaps it
  EXPECT_EQ(names.FindNumber(text), sim::Names::kNoName);
  const std::uint32_t other = names.Of(text).number;
  EXPECT_NE(other, status);
  text[9] = 'o';
  EXPECT_EQ(names.FindNumber(text), status);
  EXPECT_EQ(names.Text(other), "duplicatiXnStatus");
}

}  // namespace
}  // namespace plmtest
