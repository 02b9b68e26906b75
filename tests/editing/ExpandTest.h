// Fixture of the expand side's tests: a subscribed manager over a structure
// that the test loads, and the journal lines of one expand's walk.
#ifndef TESTS_EDITING_EXPANDTEST_H
#define TESTS_EDITING_EXPANDTEST_H

#include <string>
#include <vector>

#include "support/ManagerTest.h"

namespace plmtest {

class ExpandTest : public ManagerTest {
 protected:
  // Loads the structure and makes the subscribed manager.
  void Start(const sim::ProductStructure& structure) {
    host.Load(structure);
    MakeManager();
  }

  // The journal lines of the walk: after the handler has read the expanded
  // node's status, up to the operation's update.
  std::vector<std::string> WalkLines() {
    const std::vector<std::string>& lines = Journal().Lines();
    std::vector<std::string> walk;
    bool inWalk = false;
    for (const std::string& line : lines) {
      if (line == "Operation.Update()") break;
      if (inWalk) walk.push_back(line);
      if (line.rfind("Operation.GetAttributeValue(", 0) == 0) inWalk = true;
    }
    return walk;
  }

  // The lines that hold any of the texts, from the given lines.
  static std::vector<std::string> With(const std::vector<std::string>& lines,
                                       std::initializer_list<std::string> texts) {
    std::vector<std::string> kept;
    for (const std::string& line : lines)
      for (const std::string& text : texts)
        if (line.find(text) != std::string::npos) {
          kept.push_back(line);
          break;
        }
    return kept;
  }

  // The value of the attribute in the operation, or "none".
  std::string ValueOf(const std::string& componentId, const std::string& name) {
    short value = 0;
    return Operation().Value(Component(componentId), name, value) ? std::to_string(value) : "none";
  }
};

}  // namespace plmtest

#endif
