// The small vector keeps its first elements in place and all of them on the
// heap past that: every size around the step keeps the elements, their
// order and their count of lives through moves, inserts and shrinking.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "detail/SmallVector.h"

namespace plmtest {
namespace {

// A move-only element that counts the live ones, so that an element made
// twice or destroyed twice, or one left behind by a move, shows.
struct Counted {
  explicit Counted(int v) : value(v) { ++live; }
  Counted(Counted&& other) noexcept : value(other.value) {
    other.value = -1;
    ++live;
  }
  Counted& operator=(Counted&& other) noexcept {
    value = other.value;
    other.value = -1;
    return *this;
  }
  Counted(const Counted&) = delete;
  Counted& operator=(const Counted&) = delete;
  ~Counted() { --live; }

  int value;
  static int live;
};
int Counted::live = 0;

using Vector = host_detail::SmallVector<Counted, 2>;

std::vector<int> Values(const Vector& vector) {
  std::vector<int> values;
  for (const Counted& element : vector) values.push_back(element.value);
  return values;
}

Vector Filled(int size) {
  Vector vector;
  for (int i = 0; i < size; ++i) vector.emplace_back(i);
  return vector;
}

std::vector<int> Range(int size) {
  std::vector<int> values;
  values.reserve(static_cast<std::size_t>(size));
  for (int i = 0; i < size; ++i) values.push_back(i);
  return values;
}

TEST(SmallVectorTest, ElementsSurviveEveryStepBetweenPlaceAndHeap) {
  // In place up to 2, a first block of 8, then 16.
  for (int size : {0, 1, 2, 3, 8, 9, 17}) {
    SCOPED_TRACE("size " + std::to_string(size));
    {
      Vector vector = Filled(size);
      EXPECT_EQ(Values(vector), Range(size));
      EXPECT_EQ(vector.capacity() > 2, size > 2);

      // Moved into a new vector and over one with elements of its own.
      Vector moved(std::move(vector));
      EXPECT_EQ(Values(moved), Range(size));
      EXPECT_TRUE(vector.empty());  // NOLINT(bugprone-use-after-move): what a move leaves
      Vector assigned = Filled(5);
      assigned = std::move(moved);
      EXPECT_EQ(Values(assigned), Range(size));
      EXPECT_EQ(Counted::live, size);

      // Inserted at the front, in the middle and at the end.
      std::vector<int> expected = Range(size);
      for (std::size_t at : {std::size_t{0}, expected.size() / 2, expected.size() + 1}) {
        Counted element(100 + static_cast<int>(at));
        assigned.insert(assigned.begin() + at, Counted(element.value));
        expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(at), element.value);
        EXPECT_EQ(Values(assigned), expected);
      }

      // Emptied: the room stays; shrunk: the heap block goes once the
      // elements fit in place again.
      while (assigned.size() > 1) assigned.pop_back();
      assigned.shrink_to_fit();
      EXPECT_EQ(assigned.capacity(), 2u);
      EXPECT_EQ(Values(assigned), std::vector<int>{expected.front()});
      assigned.clear();
      EXPECT_TRUE(assigned.empty());
      Vector refilled = Filled(size);
      const std::size_t refilledRoom = refilled.capacity();
      refilled.clear();
      for (int i = 0; i < size; ++i) refilled.emplace_back(i);
      EXPECT_EQ(refilled.capacity(), refilledRoom) << "a cleared vector keeps its room";
    }
    EXPECT_EQ(Counted::live, 0) << "every element destroyed once";
  }
}

TEST(SmallVectorTest, ReservedRoomTakesTheElementsWithoutAnotherStep) {
  for (int size : {0, 2, 3, 9}) {
    SCOPED_TRACE("size " + std::to_string(size));
    {
      Vector vector = Filled(size);
      vector.reserve(40);
      const Counted* block = vector.data();
      for (int i = size; i < 40; ++i) vector.emplace_back(i);
      EXPECT_EQ(vector.data(), block);
      EXPECT_EQ(Values(vector), Range(40));
    }
    EXPECT_EQ(Counted::live, 0);
  }
}

}  // namespace
}  // namespace plmtest
