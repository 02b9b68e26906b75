// The PLM side of the substitute host: the desk session, the one copy
// operation, the components and the copy command's services (copy roots,
// east compass).
#ifndef SIM_PLM_PLM_H
#define SIM_PLM_PLM_H

#include <string>
#include <vector>

#include "QUVPLMDeskSession.h"
#include "QUVPLMOperationModifEvent.h"
#include "sim/core/Object.h"
#include "sim/plm/Component.h"
#include "sim/plm/ComponentIndex.h"

namespace sim {

class Operation;
class KnowledgeParm;

class DeskSession final : public Object<QUVPLMDeskSession> {
 public:
  DeskSession(HostCore& core, Operation& operation) : Object(core), _operation(&operation) {}
  std::string Label() const override { return "Session"; }
  // Whether GetCurrentPLMOperation gives the operation.
  void SetOperationCurrent(bool current) { _current = current; }
  void SetOperation(Operation& operation) { _operation = &operation; }
  HRESULT GetCurrentPLMOperation(QUVIPLMOperation** operation) override;

 private:
  Operation* _operation;
  bool _current = true;
};

// One modified object of a modification event. The value lists may be
// shorter or longer than the names, to state faulty events.
struct Modification {
  Component* component;
  std::vector<std::string> names;
  std::vector<std::string> values;         // as text
  std::vector<KnowledgeParm*> parameters;  // may be empty
};

class ModifEvent final : public Object<QUVPLMOperationModifEvent> {
 public:
  explicit ModifEvent(HostCore& core) : Object(core) {}
  std::string Label() const override { return "ModifEvent"; }
  void Reset(std::vector<Modification> modifications) { _modified = std::move(modifications); }

  int IsAKindOf(const char* className) override {
    Touch();
    return QUVPLMOperationModifEvent::IsAKindOf(className);
  }
  HRESULT CountModifiedObj(int& count) override;
  HRESULT GetModifiedObj(int index, QUVPLMID& plmid, QUVListValQUVString& names,
                         QUVListValQUVUnicodeString& values,
                         QUVListValQUVIRuxParm_var& parameters) override;

 private:
  std::vector<Modification> _modified;
};

class Plm {
 public:
  explicit Plm(Host& host);

  // The session that QUVPLMDeskSession::Get gives, or null when switched off.
  DeskSession* Session() { return _sessionAvailable ? _session : nullptr; }
  void SetSessionAvailable(bool available) { _sessionAvailable = available; }
  // The session gives the operation as current, or gives none.
  void SetOperationCurrent(bool current) { _session->SetOperationCurrent(current); }
  // The current operation: the first, unless another was made current.
  Operation& GetOperation() { return *_operation; }
  // A second operation, made at the first call, which the session does not
  // give until it is made current.
  Operation& SecondOperation();
  // Makes the operation the session's current one.
  void MakeCurrent(Operation& operation);
  Operation& FirstOperation() { return *_first; }
  // The publisher of the current operation's modification events.
  QUVBaseUnknown* ModifPublisher();

  Component& AddComponent(Component::Kind kind, const std::string& id);
  // Room for that many components in all, so that adding them rehashes
  // nothing; the references among them come first, the keys below
  // referenceKeys.
  void Reserve(std::size_t components, std::size_t referenceKeys);
  Component* Find(const std::string& id) const;
  Component* ByPlmid(const QUVPLMID& plmid) const;
  const std::vector<Component*>& Components() const { return _components; }

  // Publishes one modification event from the operation's publisher.
  void PublishModifications(std::vector<Modification> modifications);
  // Publishes one modification event from that publisher.
  void PublishModificationsFrom(QUVBaseUnknown* publisher, std::vector<Modification> modifications);

  // The copy command's services.
  std::vector<QUVBaseUnknown*>& CopyRoots() { return _copyRoots; }
  // GetPLMCopyRoots fails after it has listed that many roots (at most all
  // of them); -1, the default, lists them all and succeeds.
  void FailCopyRootsAfter(int listed) { _rootsListedBeforeFailure = listed; }
  int CopyRootsListedBeforeFailure() const { return _rootsListedBeforeFailure; }
  int CompassRefreshes() const { return _compassRefreshes; }
  void CountCompassRefresh() { ++_compassRefreshes; }

 private:
  Host& _host;
  Operation* _operation;
  Operation* _first;
  Operation* _second = nullptr;
  DeskSession* _session;
  ModifEvent* _modifEvent;
  bool _sessionAvailable = true;
  std::vector<Component*> _components;  // by key - 1
  ComponentIndex _byId{_components};
  std::vector<QUVBaseUnknown*> _copyRoots;
  int _rootsListedBeforeFailure = -1;
  int _compassRefreshes = 0;
};

}  // namespace sim

#endif
