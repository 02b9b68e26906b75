// A scenario's decisions written by the soak replay the same scenario from
// bytes, as the fuzz target plays them: the same steps, the same outcome,
// every byte taken.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "soak/Decisions.h"
#include "soak/Scenario.h"

namespace soak {
namespace {

// Copies of a run's outcome, kept because the scenario and its figures end with Play.
struct Played {
  bool passed;
  std::string failure;
  std::vector<std::string> log;
};

Played Play(Entropy& entropy, const Limits& limits) {
  Figures figures;
  Scenario scenario(entropy, limits, figures);
  const bool passed = scenario.Run();
  return {passed, scenario.Failure(), scenario.Log()};
}

Limits SmallLimits() {
  Limits limits;
  limits.steps = 30;
  limits.managers = 2;
  // In member order: references, chain, width, occurrences, as the header expected below shows.
  limits.structure = {7, 9, 3, 50};
  return limits;
}

TEST(DecisionsTest, ADumpReplaysItsSeedsScenario) {
  for (const Limits& limits : {Limits(), SmallLimits()}) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
      SCOPED_TRACE("seed " + std::to_string(seed) + ", steps " + std::to_string(limits.steps));
      SeededEntropy seeded(seed);
      // With -1 for the descriptor the bytes are kept only in memory.
      RecordingEntropy recording(seeded, -1);
      const Played original = Play(recording, limits);
      ASSERT_EQ(recording.Fault(), "");

      const std::string input = DecisionsHeader(limits) + recording.Bytes();
      const auto* data = reinterpret_cast<const std::uint8_t*>(input.data());
      std::size_t size = input.size();
      Limits read;
      ASSERT_TRUE(TakeDecisionsHeader(data, size, read));
      // Only the header may be gone: what is left has to be exactly as long as the recorded bytes,
      // or the replay would start at the wrong decision.
      ASSERT_EQ(size, recording.Bytes().size());
      ByteEntropy bytes(data, size);
      const Played replayed = Play(bytes, read);

      EXPECT_EQ(replayed.passed, original.passed);
      EXPECT_EQ(replayed.failure, original.failure);
      EXPECT_EQ(replayed.log, original.log);
      // Dry shows only that no byte is left over; a replay that drew too many would read zeros
      // past the end, which the comparisons above have to reveal.
      EXPECT_TRUE(bytes.Dry()) << "the replay took fewer decisions than the seed drew";
    }
  }
}

TEST(DecisionsTest, OnlyAWholeHeaderOfBoundedLimitsIsTaken) {
  const std::string good = DecisionsHeader(SmallLimits());
  ASSERT_EQ(good,
            "plmcopy-soak decisions steps=30 managers=2 references=7 chain=9 width=3 "
            "occurrences=50\n");
  struct Case {
    const char* name;
    std::string input;
  };
  // Each entry breaks one rule of the parser: a chain of 1 is just under its low bound of 2, 10001
  // steps are just over the high bound, and 000030 fails on its length although its value is in
  // range.
  const Case refused[] = {
      {"no newline", good.substr(0, good.size() - 1)},
      {"cut in a name", good.substr(0, 40)},
      {"fields out of order",
       "plmcopy-soak decisions managers=2 steps=30 references=7 chain=9 width=3 occurrences=50\n"},
      {"a chain too short",
       "plmcopy-soak decisions steps=30 managers=2 references=7 chain=1 width=3 occurrences=50\n"},
      {"too many steps",
       "plmcopy-soak decisions steps=10001 managers=2 references=7 chain=9 "
       "width=3 occurrences=50\n"},
      {"six digits",
       "plmcopy-soak decisions steps=000030 managers=2 references=7 chain=9 "
       "width=3 occurrences=50\n"},
      {"a sign",
       "plmcopy-soak decisions steps=+30 managers=2 references=7 chain=9 width=3 occurrences=50\n"},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.name);
    // Two decision bytes follow every header, so that the one without a newline fails on the byte
    // 1 found in its place, not on the end of the input.
    const std::string input = c.input + "\x01\x02";
    const auto* start = reinterpret_cast<const std::uint8_t*>(input.data());
    const std::uint8_t* data = start;
    std::size_t size = input.size();
    Limits limits;
    EXPECT_FALSE(TakeDecisionsHeader(data, size, limits));
    EXPECT_EQ(data, start);
    EXPECT_EQ(size, input.size());
    EXPECT_EQ(limits.steps, Limits().steps);
  }
}

// A source whose decisions two bytes cannot hold.
class WideEntropy final : public Entropy {
 public:
  // The highest answer allowed, which for a bound above 65536 no longer fits two bytes.
  std::uint32_t Below(std::uint32_t bound) override { return bound - 1; }
};

TEST(DecisionsTest, ADecisionThatBytesCannotHoldIsAFault) {
  WideEntropy wide;
  RecordingEntropy recording(wide, -1);
  // The caller still gets the drawn value; only the recording is marked, since 69999 is above
  // 65535.
  EXPECT_EQ(recording.Below(70000), 69999u);
  EXPECT_EQ(recording.Fault(), "the decision 69999 below 70000 takes more than two bytes");
}

}  // namespace
}  // namespace soak
