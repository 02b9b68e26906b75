// Fixture of every test: a current substitute host, the library's trace
// channel captured, and the reference audit checked at teardown.
#ifndef TESTS_SUPPORT_HOSTTEST_H
#define TESTS_SUPPORT_HOSTTEST_H

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/Host.h"
#include "sim/core/TraceRegistry.h"
#include "sim/frame/Frame.h"
#include "sim/nav/NavObject.h"
#include "sim/nav/Navigator.h"
#include "sim/nav/Occurrence.h"
#include "sim/nav/ProductStructure.h"
#include "sim/nav/StructureTree.h"
#include "sim/plm/Component.h"
#include "sim/plm/Operation.h"
#include "sim/plm/Plm.h"

namespace plmtest {

class HostTest : public ::testing::Test {
 protected:
  // Derived fixtures give back what they hold here, before the audit.
  virtual void ReleaseAll() {}
  void TearDown() override;

  sim::Plm& Plm() { return host.GetPlm(); }
  sim::Operation& Operation() { return host.GetPlm().GetOperation(); }
  sim::Navigator& Navigator() { return host.GetNavigator(); }
  sim::Frame& Frame() { return host.GetFrame(); }
  sim::Journal& Journal() { return host.GetJournal(); }
  sim::Component& Component(const std::string& id);
  // The navigator object of the reference; a missing one fails the test.
  sim::NavObject& Nav(const std::string& referenceId);
  // The pairs of the operation in order, each "Reference/Instance" or
  // "Reference/-" without instance.
  std::vector<std::string> Pairs();
  // The journal lines that hold any of the texts, in order.
  std::vector<std::string> JournalWith(std::initializer_list<std::string> texts);

  sim::Host host;
  sim::TraceCapture trace{"PLMCopy"};
};

}  // namespace plmtest

#endif
