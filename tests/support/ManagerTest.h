// Fixture of the library's tests: HostTest with managers that are deleted
// before the audit, made and subscribed as the copy command makes them.
#ifndef TESTS_SUPPORT_MANAGERTEST_H
#define TESTS_SUPPORT_MANAGERTEST_H

#include <memory>
#include <vector>

#include "QUVPLMCopyRLKNavManager.h"
#include "support/HostTest.h"

namespace plmtest {

class ManagerTest : public HostTest {
 protected:
  // A manager for the first tree of structure (or none), subscribed to the
  // navigator's notifications and to the operation's modification events.
  QUVPLMCopyRLKNavManager& MakeManager(bool subscribe = true) {
    QUVIRLKNavTOS* tos = Navigator().Trees().empty() ? nullptr : Navigator().Trees()[0]->TOS();
    managers.push_back(std::make_unique<QUVPLMCopyRLKNavManager>(tos));
    QUVPLMCopyRLKNavManager& manager = *managers.back();
    if (subscribe) {
      manager.AddCallbackToExpand();
      manager.AddCallback(Plm().ModifPublisher());
    }
    return manager;
  }
  void ReleaseAll() override { managers.clear(); }

  std::vector<std::unique_ptr<QUVPLMCopyRLKNavManager>> managers;
};

}  // namespace plmtest

#endif
