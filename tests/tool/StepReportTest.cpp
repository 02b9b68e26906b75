// The report of a step on the host itself, for the orders of change that no
// command of the simulator makes: the report walks the host's lists beside
// its snapshot and must fall back to comparing them whole when they did not
// only grow at their ends.
#include <algorithm>

#include "QUVIPLMComponent.h"
#include "QUVIPLMOperation.h"
#include "StepReport.h"
#include "support/HostTest.h"

namespace plmtest {
namespace {

using Pair = plmsim::PairKey;

class StepReportTest : public HostTest {
 protected:
  void SetUp() override {
    host.Load(
        sim::Structure()
            .Reference("Bike", {{"Wheel.1", "Wheel"}, {"Wheel.2", "Wheel"}, {"Seat.1", "Seat"}})
            .Reference("Wheel")
            .Reference("Seat")
            .Root("Bike", "Main"));
    Navigator().BuildAll(*Navigator().Find("Bike"));
    op = &Operation();
  }
  void ReleaseAll() override { op = nullptr; }

  void Add(const std::string& reference, const char* instance) {
    QUVIPLMComponent_var ref(&Component(reference));
    QUVIPLMComponent_var inst(instance ? &Component(instance) : nullptr);
    ASSERT_EQ(op->AddComponent(ref, inst), 0);
  }
  void Remove(const std::string& reference, const char* instance) {
    QUVIPLMComponent_var ref(&Component(reference));
    QUVIPLMComponent_var inst(instance ? &Component(instance) : nullptr);
    ASSERT_EQ(op->RemoveComponent(ref, inst), S_OK);
  }
  Pair Key(const std::string& reference, const char* instance) {
    return {&Component(reference), instance ? &Component(instance) : nullptr};
  }

  QUVIPLMOperation_var op;
};

TEST_F(StepReportTest, PairsThatLeaveAndComeInAnyOrderAreComparedAsSets) {
  Add("Bike", nullptr);
  Add("Wheel", "Wheel.1");
  Add("Wheel", "Wheel.2");
  struct Change {
    bool add;
    const char* reference;
    const char* instance;
  };
  struct Case {
    const char* name;
    std::vector<Change> step;
    std::vector<Change> added;  // as the report lists them
    std::vector<Change> removed;
  };
  // Each case starts from what the one before left.
  const Case cases[] = {
      {"taken out and brought back: no change",
       {{false, "Wheel", "Wheel.1"}, {true, "Wheel", "Wheel.1"}},
       {},
       {}},
      {"one out, one new, one back",
       {{false, "Bike", nullptr},
        {false, "Wheel", "Wheel.2"},
        {true, "Seat", "Seat.1"},
        {true, "Wheel", "Wheel.2"}},
       {{true, "Seat", "Seat.1"}},
       {{false, "Bike", nullptr}}},
      {"one out, one new at the end",
       {{false, "Wheel", "Wheel.1"}, {true, "Bike", nullptr}},
       {{true, "Bike", nullptr}},
       {{false, "Wheel", "Wheel.1"}}},
  };
  auto keys = [&](const std::vector<Change>& changes) {
    std::vector<Pair> pairs;
    pairs.reserve(changes.size());
    for (const Change& change : changes) pairs.push_back(Key(change.reference, change.instance));
    return pairs;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const plmsim::HostSnapshot before = plmsim::TakeSnapshot(host);
    for (const Change& change : c.step) {
      if (change.add)
        Add(change.reference, change.instance);
      else
        Remove(change.reference, change.instance);
    }
    const plmsim::StepChanges changes = plmsim::CompareWithNow(host, before);
    EXPECT_EQ(changes.added, keys(c.added));
    EXPECT_EQ(changes.removed, keys(c.removed));
  }
}

// An occurrence that stands elsewhere in its object's list than before is
// still known by its redraws: only the one redrawn counts.
TEST_F(StepReportTest, RedrawsAreCountedWhateverTheOrderOfTheObjectsLists) {
  sim::NavObject& wheel = Nav("Wheel");
  ASSERT_EQ(wheel.Occurrences().size(), 2u);
  wheel.Occurrences()[0]->CountRedraw();
  const plmsim::HostSnapshot before = plmsim::TakeSnapshot(host);
  std::reverse(wheel.Occurrences().begin(), wheel.Occurrences().end());
  EXPECT_EQ(plmsim::CompareWithNow(host, before).redrawn, 0u) << "only reordered";
  wheel.Occurrences()[0]->CountRedraw();  // the one not redrawn before
  EXPECT_EQ(plmsim::CompareWithNow(host, before).redrawn, 1u);

  const plmsim::HostSnapshot reversed = plmsim::TakeSnapshot(host);
  sim::Occurrence* kept = wheel.Occurrences()[1];
  wheel.Occurrences().pop_back();
  Nav("Seat").Occurrences().front()->CountRedraw();
  EXPECT_EQ(plmsim::CompareWithNow(host, reversed).redrawn, 1u) << "a shorter list";
  wheel.Occurrences().push_back(kept);
}

TEST_F(StepReportTest, RemovedPairsAreRememberedUntilTheyComeBack) {
  Add("Wheel", "Wheel.1");
  plmsim::PairHistory history;
  plmsim::HostSnapshot before = plmsim::TakeSnapshot(host);
  Remove("Wheel", "Wheel.1");
  history.Record(plmsim::CompareWithNow(host, before));
  EXPECT_TRUE(history.Removed(Key("Wheel", "Wheel.1")));
  EXPECT_FALSE(history.Removed(Key("Wheel", "Wheel.2")));
  before = plmsim::TakeSnapshot(host);
  Add("Wheel", "Wheel.1");
  history.Record(plmsim::CompareWithNow(host, before));
  EXPECT_FALSE(history.Removed(Key("Wheel", "Wheel.1")));
}

}  // namespace
}  // namespace plmtest
