// Plays the host against the installed library: makes a navigator manager,
// subscribes it, checks the subscriptions and the marker, and deletes it.
// Exits with 1 on any failure.
#include <cstdio>

#include "PLMCopyModelRLKNavMarker.h"
#include "QUVPLMCopyRLKNavManager.h"
#include "sim/Host.h"
#include "sim/nav/Navigator.h"
#include "sim/plm/Plm.h"

namespace {

int failures = 0;

// Records the failure and returns, so one run reports each failed check and main turns the count
// into the exit code.
void Check(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "consumer: failed: %s\n", what);
  ++failures;
}

}  // namespace

int main() {
  {
    // The inner block destroys the host before failures is read for the verdict.
    sim::Host host;
    QUVBaseUnknown* publisher = host.GetPlm().ModifPublisher();
    QUVBaseUnknown* eventManager = &host.GetNavigator().Publisher();

    auto* manager = new QUVPLMCopyRLKNavManager(nullptr);
    manager->AddCallbackToExpand();
    manager->AddCallback(publisher);
    sim::Dispatch& dispatch = host.GetDispatch();
    // Exactly 1: a missing subscription (0) and a doubled one (2) both fail.
    Check(dispatch.Count(manager, publisher, "QUVPLMOperationModifEvent") == 1,
          "subscribed to the modification events");
    Check(dispatch.Count(manager, eventManager, "QUVImmNavTreeNotification") == 1,
          "subscribed to the tree notifications");
    Check(dispatch.Count(manager, eventManager, "QUVImmNavRemoveBranchNotif") == 1,
          "subscribed to the remove-branch notifications");
    Check(VARNHOLT_KOB2_INTERNAL_PLMCopyModelRLKNav() == 1, "the marker returns 1");

    // Converted while the manager is alive; after the delete it serves only to name the subscriber
    // in Count and must not be dereferenced.
    QUVBaseUnknown* const subscriber = manager;
    // Deleted inside the block, so the manager's destructor runs while the host and both
    // publishers still exist.
    delete manager;
    Check(dispatch.Count(subscriber) == 0, "deletion ends every subscription");
    host.CheckReferences();
    Check(host.GetAudit().Clean(), "the reference audit is clean");
  }
  if (failures == 0) std::puts("consumer: ok");
  return failures == 0 ? 0 : 1;
}
