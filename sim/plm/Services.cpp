// The host's static PLM entry points, served by the current host.
#include <algorithm>

#include "PLMCopyBrowseServices.h"
#include "PLMCopyCompassServices.h"
#include "QUVIAdpPLMIdentificator.h"
#include "QUVIImmContainedObject.h"
#include "QUVIPLMComponent.h"
#include "QUVPLMDeskSession.h"
#include "QUVPLMID.h"
#include "sim/Host.h"
#include "sim/plm/Component.h"
#include "sim/plm/Plm.h"

namespace {

// The journal lines of the calls that the library makes per pair, out of
// the way of the calls themselves.
[[gnu::cold, gnu::noinline]] void RecordPlmidLookup(sim::Journal& journal,
                                                    QUVIAdpPLMIdentificator* identificator,
                                                    const sim::Identificator* id) {
  // A null id is what the lookup gives for an identificator it could not resolve, so the result
  // text is then the error name in place of a component id.
  journal.Record("QUVPLMID", "GetPLMIDFromAdpIdentificator", {sim::LabelOf(identificator)},
                 id ? id->GetComponent().Id() : "E_INVALIDARG");
}

[[gnu::cold, gnu::noinline]] void RecordIsFolder(sim::Journal& journal,
                                                 const sim::Component& target) {
  using Test = sim::Component::FolderTest;
  // The result shows the flags configured on the component, not what the caller received: they are
  // recorded even when the test fails without writing them, followed by ", E_FAIL".
  journal.Record("PLMCopyBrowseServices", "IsFolder", {target.Id()},
                 std::to_string(target.FolderFirst()) + "," +
                     std::to_string(target.FolderSecond()) +
                     (target.GetFolderTest() == Test::Succeeds ? "" : ", E_FAIL"));
}

}  // namespace

// Gives null both without a current host and while the session is switched off. The argument has
// no effect, and the journal entry carries a fixed "1".
QUVPLMDeskSession* QUVPLMDeskSession::Get(int) {
  sim::Host* host = sim::Host::Current();
  QUVPLMDeskSession* session = host ? host->GetPlm().Session() : nullptr;
  if (host && host->GetJournal().On(sim::Journal::Lookups))
    host->GetJournal().Record("QUVPLMDeskSession", "Get", {"1"}, sim::LabelOf(session));
  return session;
}

// An identificator that resolves to nothing leaves plmid as the caller had it and gives
// E_INVALIDARG. The current host serves the journal only, so the lookup also works without one.
HRESULT QUVPLMID::GetPLMIDFromAdpIdentificator(QUVIAdpPLMIdentificator* identificator,
                                               QUVPLMID& plmid) {
  sim::Identificator* id = sim::IdentificatorOf(identificator);
  if (id) plmid = id->GetComponent().Plmid();
  sim::Host* host = sim::Host::Current();
  if (host && host->GetJournal().On(sim::Journal::Lookups))
    RecordPlmidLookup(host->GetJournal(), identificator, id);
  return id ? S_OK : E_INVALIDARG;
}

HRESULT QUVPLMID::GetAdpIdentificatorFromPLMID(const QUVPLMID& plmid,
                                               QUVIAdpPLMIdentificator** identificator) {
  // The out pointer is cleared before any other check, so each later failure here leaves the
  // caller with null, not a stale pointer.
  if (!identificator) return E_INVALIDARG;
  *identificator = nullptr;
  sim::Host* host = sim::Host::Current();
  // These two failures return before the Record call below; an unknown plmid goes on and is
  // recorded as "unknown".
  if (!host || host->GivesNull(sim::NullCall::GetAdpIdentificatorFromPLMID)) return E_FAIL;
  sim::Component* component = host->GetPlm().ByPlmid(plmid);
  const HRESULT status = component ? component->HandOutIdentificator(identificator) : E_FAIL;
  if (host->GetJournal().On(sim::Journal::Lookups))
    host->GetJournal().Record("QUVPLMID", "GetAdpIdentificatorFromPLMID",
                              {component ? component->Id() : "unknown"},
                              sim::LabelOf(*identificator));
  return status;
}

// Roots are appended to the caller's list, which is not emptied first.
HRESULT PLMCopyBrowseServices::GetPLMCopyRoots(QUVListValQUVBaseUnknown_var& roots) {
  sim::Host* host = sim::Host::Current();
  if (!host) return E_FAIL;
  const std::vector<QUVBaseUnknown*>& all = host->GetPlm().CopyRoots();
  const int failAfter = host->GetPlm().CopyRootsListedBeforeFailure();
  // With three roots, a limit of 2 lists two and fails, a limit of 5 lists all three and still
  // fails, and -1 lists all three and succeeds.
  const std::size_t listed =
      failAfter < 0 ? all.size() : std::min(all.size(), static_cast<std::size_t>(failAfter));
  for (std::size_t i = 0; i < listed; ++i) roots.Append(QUVBaseUnknown_var(all[i]));
  const HRESULT status = failAfter < 0 ? S_OK : E_FAIL;
  sim::Journal& journal = host->GetJournal();
  if (journal.On())
    journal.Record("PLMCopyBrowseServices", "GetPLMCopyRoots", {},
                   std::to_string(listed) + (failAfter < 0 ? "" : ", E_FAIL"));
  return status;
}

HRESULT PLMCopyBrowseServices::IsFolder(QUVIPLMComponent* component, QUVBoolean& first,
                                        QUVBoolean& second) {
  sim::Component* target = sim::ComponentOf(component);
  if (!target) return E_INVALIDARG;
  using Test = sim::Component::FolderTest;
  const Test test = target->GetFolderTest();
  if (test != Test::FailsWritingNothing) {
    if (target->FolderFirst()) first = target->FolderFlagValue();
    if (target->FolderSecond()) second = target->FolderFlagValue();
  }
  sim::Journal& journal = target->GetJournal();
  if (journal.On()) RecordIsFolder(journal, *target);
  return test == Test::Succeeds ? S_OK : E_FAIL;
}

HRESULT PLMCopyCompassServices::RefreshEastCompass() {
  sim::Host* host = sim::Host::Current();
  if (!host) return E_FAIL;
  // Counted whether or not the journal is on, so the count does not depend on journal settings.
  host->GetPlm().CountCompassRefresh();
  sim::Journal& journal = host->GetJournal();
  if (journal.On()) journal.Record("PLMCopyCompassServices", "RefreshEastCompass", {});
  return S_OK;
}
