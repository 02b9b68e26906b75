#include "sim/plm/Plm.h"

#include <cstdio>
#include <cstdlib>

#include "sim/Host.h"
#include "sim/plm/Operation.h"

namespace sim {

HRESULT DeskSession::GetCurrentPLMOperation(QUVIPLMOperation** operation) {
  if (!operation) return E_INVALIDARG;
  *operation = nullptr;
  HRESULT status = E_FAIL;
  if (_current && !GivesNull(NullCall::GetCurrentPLMOperation)) {
    void* out = nullptr;
    status = _operation->Query(IID_QUVIPLMOperation, &out);
    *operation = static_cast<QUVIPLMOperation*>(out);
  }
  Journal& journal = GetJournal();
  if (journal.On()) journal.Record("Session", "GetCurrentPLMOperation", {}, LabelOf(*operation));
  return status;
}

HRESULT ModifEvent::CountModifiedObj(int& count) {
  Touch();
  count = static_cast<int>(_modified.size());
  Journal& journal = GetJournal();
  if (journal.On()) journal.Record("ModifEvent", "CountModifiedObj", {}, std::to_string(count));
  return S_OK;
}

HRESULT ModifEvent::GetModifiedObj(int index, QUVPLMID& plmid, QUVListValQUVString& names,
                                   QUVListValQUVUnicodeString& values,
                                   QUVListValQUVIRuxParm_var& parameters) {
  Touch();
  Journal& journal = GetJournal();
  if (journal.On()) journal.Record("ModifEvent", "GetModifiedObj", {std::to_string(index)});
  if (index < 1 || index > static_cast<int>(_modified.size())) return E_INVALIDARG;
  const Modification& modified = _modified[static_cast<std::size_t>(index - 1)];
  plmid = modified.component ? modified.component->Plmid() : QUVPLMID();
  for (const std::string& name : modified.names) names.Append(QUVString(name));
  for (const std::string& value : modified.values) values.Append(QUVUnicodeString(value));
  for (KnowledgeParm* parameter : modified.parameters)
    parameters.Append(QUVIRuxParm_var(parameter));
  return S_OK;
}

// The operation comes before the session, which is made on it. _first still names this operation
// after MakeCurrent has chosen another.
Plm::Plm(Host& host) : _host(host) {
  _operation = &host.Make<Operation>();
  _first = _operation;
  _session = &host.Make<DeskSession>(*_operation);
  _modifEvent = &host.Make<ModifEvent>();
}

QUVBaseUnknown* Plm::ModifPublisher() { return _operation; }

// Made at the first request and the same one afterwards; it becomes current only through
// MakeCurrent.
Operation& Plm::SecondOperation() {
  if (!_second) _second = &_host.Make<Operation>("Operation(2)");
  return *_second;
}

void Plm::MakeCurrent(Operation& operation) {
  _operation = &operation;
  _session->SetOperation(operation);
}

Component& Plm::AddComponent(Component::Kind kind, const std::string& id) {
  // One hashing of the id, for the test and the entry alike.
  std::uint32_t* place = _byId.Place(id);
  if (*place) {
    std::fprintf(stderr, "host: fatal: component id %s used twice\n", id.c_str());
    std::abort();
  }
  if (_components.size() >= UINT32_MAX - 1) {
    std::fprintf(stderr, "host: fatal: more than %u components\n", UINT32_MAX - 1);
    std::abort();
  }
  const auto key = static_cast<std::uint32_t>(_components.size()) + 1;
  Component& component = _host.Make<Component>(kind, id, key);
  _components.push_back(&component);
  _byId.Add(place, key);
  return component;
}

void Plm::Reserve(std::size_t components, std::size_t referenceKeys) {
  _components.reserve(components);
  _first->Reserve(components, referenceKeys);
  _byId.Reserve(components);
}

Component* Plm::Find(const std::string& id) const { return _byId.Find(id); }

// Zero is the key of no component, and must be refused before the subtraction, which would wrap
// around.
Component* Plm::ByPlmid(const QUVPLMID& plmid) const {
  const unsigned long long key = plmid.Key();
  if (key == 0 || key > _components.size()) return nullptr;
  return _components[static_cast<std::size_t>(key - 1)];
}

void Plm::PublishModifications(std::vector<Modification> modifications) {
  PublishModificationsFrom(ModifPublisher(), std::move(modifications));
}

void Plm::PublishModificationsFrom(QUVBaseUnknown* publisher,
                                   std::vector<Modification> modifications) {
  // Under real lifetimes each publication has an event of its own, which the
  // host releases, and so frees, after the dispatch.
  ModifEvent& event = _host.RealLifetimes() ? _host.MakePerCaller<ModifEvent>() : *_modifEvent;
  // This reference holds the event through the dispatch and the reset below, whatever the handlers
  // release.
  event.Acquire();
  event.Reset(std::move(modifications));
  _host.GetDispatch().Publish(publisher, QUVPLMOperationModifEvent::ClassName(), &event);
  // The shared event is emptied, so a handler that kept it counts no modified objects afterwards;
  // an event of its own publication keeps its contents until it is freed.
  if (!event.PerCaller()) event.Reset({});
  event.Drop();
}

}  // namespace sim
