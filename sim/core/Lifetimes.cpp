#include "sim/core/Lifetimes.h"

#include "QUVIAlias.h"
#include "QUVIPLMCacheCustomization.h"
#include "QUVIPLMComponent.h"
#include "QUVIPLMNavVisuUpdate.h"
#include "QUVIRLKNavObjAttrWrite.h"
#include "sim/Host.h"
#include "sim/core/Audit.h"
#include "sim/core/HostObject.h"
#include "sim/core/Journal.h"

namespace sim {

bool IsTearOffInterface(const IID& iid) {
  return iid == IID_QUVIPLMComponent || iid == IID_QUVIRLKNavObjAttrWrite || iid == IID_QUVIAlias ||
         iid == IID_QUVIPLMCacheCustomization || iid == IID_QUVIPLMNavVisuUpdate;
}

void TieBase::BecomeTearOff(const IID& iid) {
  _iid = &iid;
  _own = 1;
}

std::string TieBase::TearOffLabel() const {
  return std::string(_iid ? InterfaceName(*_iid) : "tie") + "(" + _ownerObject->Label() + ")";
}

bool TieBase::_ownerFreed() const { return _ownerObject->Freed(); }

void TieBase::ReportUse() const {
  _ownerObject->GetHost().GetAudit().UseAfterFree(_freed ? TearOffLabel() : _ownerObject->Label());
}

ULONG TieBase::AddOwn() {
  Touch();
  ++_own;
  Journal& journal = _ownerObject->GetHost().GetJournal();
  if (journal.On(Journal::References))
    journal.Record(TearOffLabel(), "AddRef", {}, std::to_string(_own));
  return _own;
}

ULONG TieBase::DropOwn() {
  Host& host = _ownerObject->GetHost();
  if (_freed) {
    host.GetAudit().OverRelease(TearOffLabel());
    return 0;
  }
  --_own;
  Journal& journal = host.GetJournal();
  if (journal.On(Journal::References))
    journal.Record(TearOffLabel(), "Release", {}, std::to_string(_own));
  if (_own > 0) return _own;
  _freed = true;
  host.GetGraveyard().BuryTearOff(this);
  return 0;
}

Graveyard::~Graveyard() = default;

void Graveyard::AdoptTearOff(TieBase* tie, QUVBaseUnknown* self) {
  _liveTearOffs.emplace(tie, std::unique_ptr<QUVBaseUnknown>(self));
}

void Graveyard::AdoptObject(std::unique_ptr<HostObject> object) {
  HostObject* key = object.get();
  _liveObjects.emplace(key, std::move(object));
}

void Graveyard::BuryTearOff(TieBase* tie) {
  auto found = _liveTearOffs.find(tie);
  if (found == _liveTearOffs.end()) return;
  std::unique_ptr<QUVBaseUnknown> tearOff = std::move(found->second);
  _liveTearOffs.erase(found);
  Keep(std::move(tearOff), nullptr);
}

void Graveyard::BuryObject(HostObject* object) {
  auto found = _liveObjects.find(object);
  if (found == _liveObjects.end()) return;
  std::unique_ptr<HostObject> dead = std::move(found->second);
  _liveObjects.erase(found);
  Keep(nullptr, std::move(dead));
}

void Graveyard::Keep(std::unique_ptr<QUVBaseUnknown> tearOff, std::unique_ptr<HostObject> object) {
  ++_freed;
  _tombstones.push_back({std::move(tearOff), std::move(object)});
  // The oldest is deleted for real: a use of it now is the sanitizer's.
  if (_tombstones.size() > kTombstones) _tombstones.pop_front();
}

void Graveyard::ReportLive(Audit& audit) const {
  for (const auto& entry : _liveTearOffs)
    audit.StillReferenced(entry.first->TearOffLabel(), entry.first->OwnCount());
  for (const auto& entry : _liveObjects)
    if (entry.first->Count() > 0) audit.StillReferenced(entry.first->Label(), entry.first->Count());
}

}  // namespace sim
