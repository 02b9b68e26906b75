/*
 * Implements the checks that follow every test and the lookups that tests share. Teardown releases
 * what the derived fixture holds before it audits, or those references would count as left over. A
 * lookup that finds nothing records a failure and aborts the whole process, since it has no object
 * to return a reference to.
 */
#include "support/HostTest.h"

namespace plmtest {

void HostTest::TearDown() {
  ReleaseAll();
  host.CheckReferences();
  EXPECT_THAT(host.GetAudit().Reports(), ::testing::IsEmpty()) << "the reference audit";
  EXPECT_EQ(host.GetPerf().Open(), 0) << "performance events left open";
}

sim::Component& HostTest::Component(const std::string& id) {
  sim::Component* component = host.GetPlm().Find(id);
  if (!component) {
    ADD_FAILURE() << "no component " << id;
    std::abort();
  }
  return *component;
}

sim::NavObject& HostTest::Nav(const std::string& referenceId) {
  sim::NavObject* object = Component(referenceId).GetNavObject();
  if (!object) {
    ADD_FAILURE() << "no navigator object for " << referenceId;
    std::abort();
  }
  return *object;
}

std::vector<std::string> HostTest::Pairs() {
  std::vector<std::string> pairs;
  for (const auto& pair : Operation().Pairs())
    pairs.push_back(pair.reference->Id() + "/" + (pair.instance ? pair.instance->Id() : "-"));
  return pairs;
}

std::vector<std::string> HostTest::JournalWith(std::initializer_list<std::string> texts) {
  std::vector<std::string> lines;
  for (const std::string& line : Journal().Lines())
    for (const std::string& text : texts)
      if (line.find(text) != std::string::npos) {
        lines.push_back(line);
        // One match is enough; without the break a line holding two of the texts would be listed
        // twice.
        break;
      }
  return lines;
}

}  // namespace plmtest
