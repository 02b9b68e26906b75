// Fixture of the branch removal tests: a subscribed manager over a built
// structure whose every component pair is in the operation.
//
//   Bike (Main)                    Spare (Other)        Kit (Other)
//   ├ Frame.1                      └ Hub.1              ├ Bag.1   Bag is no component
//   ├ Fork.1                          └ Axle.1          │ └ Tool.1
//   │ └ Stem.1                                          └ Lamp.1  Lamp.1 is no component
//   │   └ Bolt.1
//   └ Wheel.1
//     ├ Rim.1
//     └ Tyre.1
#ifndef TESTS_EDITING_REMOVEFIXTURE_H
#define TESTS_EDITING_REMOVEFIXTURE_H

#include <algorithm>
#include <string>
#include <vector>

#include "QUVIPLMComponent.h"
#include "QUVIPLMOperation.h"
#include "support/ManagerTest.h"

namespace plmtest {

class RemoveTest : public ManagerTest {
 protected:
  void SetUp() override {
    host.Load(
        sim::Structure()
            .Reference("Bike", {{"Frame.1", "Frame"}, {"Fork.1", "Fork"}, {"Wheel.1", "Wheel"}})
            .Reference("Frame")
            .Reference("Fork", {{"Stem.1", "Stem"}})
            .Reference("Stem", {{"Bolt.1", "Bolt"}})
            .Reference("Bolt")
            .Reference("Wheel", {{"Rim.1", "Rim"}, {"Tyre.1", "Tyre"}})
            .Reference("Rim")
            .Reference("Tyre")
            .Reference("Spare", {{"Hub.1", "Hub"}})
            .Reference("Hub", {{"Axle.1", "Axle"}})
            .Reference("Axle")
            .Reference("Kit", {{"Bag.1", "Bag"}, {"Lamp.1", "Lamp"}})
            .InstanceWithoutComponent("Lamp.1")
            .Reference("Bag", {{"Tool.1", "Tool"}})
            .NoComponent()
            .Reference("Tool")
            .Reference("Lamp")
            .Root("Bike", "Main")
            .Root("Spare", "Other")
            .Root("Kit", "Other"));
    for (sim::Occurrence* root : Navigator().Roots()) {
      Navigator().BuildAll(*root);
      HoldPairs(*root);
    }
    initialPairs = Pairs();
    MakeManager();
    trace.Clear();
  }

  // Adds the pair of every occurrence of the subtree, in pre-order, through
  // the operation's interface; a reference that is no component has none.
  void HoldPairs(sim::Occurrence& top) {
    QUVIPLMOperation_var operation(&Operation());
    std::vector<sim::Occurrence*> pending{&top};
    while (!pending.empty()) {
      sim::Occurrence* occurrence = pending.back();
      pending.pop_back();
      QUVIPLMComponent_var reference(&occurrence->Reference());
      QUVIPLMComponent_var instance(occurrence->Instance());
      if (reference != nullptr) operation->AddComponent(reference, instance);
      const auto children = occurrence->Children();
      for (auto child = children.rbegin(); child != children.rend(); ++child)
        pending.push_back(*child);
    }
  }

  // The pairs passed to RemoveComponent, as the journal recorded them, each
  // "Reference/Instance" or "Reference/-" with a null instance side.
  std::vector<std::string> Removals() {
    const std::string call = "Operation.RemoveComponent(";
    std::vector<std::string> removals;
    for (const std::string& line : Journal().Containing(call)) {
      const std::size_t comma = line.find(", ");
      const std::size_t close = line.find(')');
      const std::string reference = line.substr(call.size(), comma - call.size());
      const std::string instance = line.substr(comma + 2, close - comma - 2);
      removals.push_back(reference + "/" + (instance == "null" ? "-" : instance));
    }
    return removals;
  }

  // The pairs held before, less the removed ones, in the operation's order.
  std::vector<std::string> PairsWithout(const std::vector<std::string>& removed) const {
    std::vector<std::string> left;
    for (const std::string& pair : initialPairs)
      if (std::find(removed.begin(), removed.end(), pair) == removed.end()) left.push_back(pair);
    return left;
  }

  std::vector<std::string> initialPairs;
};

}  // namespace plmtest

#endif
