// The expand handler: brings the expanded structure into the copy operation,
// then carries the operation's values into the navigator.
#include "PLMCopyCompassServices.h"
#include "QUVIAdpPLMIdentificator.h"
#include "QUVIImmOccurrenceNavigate.h"
#include "QUVIPLMComponent.h"
#include "QUVIPLMOperation.h"
#include "QUVIRLKNavObjAttrWrite.h"
#include "QUVIRuxParm.h"
#include "QUVImmNavTreeNotification.h"
#include "QUVListPtrQUVIPLMComponent.h"
#include "QUVListValQUVIRuxParm_var.h"
#include "QUVListValQUVString.h"
#include "QUVPLMCopyRLKNavManager.h"
#include "QUVPLMDeskSession.h"
#include "QUVPLMID.h"
#include "common/ReferencedList.h"
#include "display/DisplaySync.h"
#include "editing/ObjectSet.h"
#include "editing/OperationAttributes.h"
#include "manager/ManagerTrace.h"

namespace {

// The component of the expanded node, with one reference for the caller, or
// null: its instance's component when it has an instance (null when that
// instance lacks the interface; the reference is then not tried), otherwise
// its reference's.
QUVIPLMComponent* ExpandedNodeComponent(QUVIImmOccurrenceNavigate* occurrence) {
  QUVIPLMComponent* component = nullptr;  // handed to the caller
  if (!occurrence) return component;
  QUVBaseUnknown* instance = nullptr;  // one reference when set
  occurrence->GetInstance(&instance);
  if (instance) {
    instance->QueryInterface(IID_QUVIPLMComponent, reinterpret_cast<void**>(&component));
    instance->Release();
    return component;
  }
  QUVBaseUnknown* reference = nullptr;  // one reference when set
  occurrence->GetReference(&reference);
  if (reference) {
    reference->QueryInterface(IID_QUVIPLMComponent, reinterpret_cast<void**>(&component));
    reference->Release();
  }
  return component;
}

// Writes the operation's attribute values of the object as text; nothing
// when the name and value lists do not match, and a null value is skipped.
void WriteAttributeValues(QUVIPLMOperation* operation, const QUVPLMID& plmid,
                          QUVIRLKNavObjAttrWrite* writer) {
  QUVListValQUVString names;
  QUVListValQUVIRuxParm_var values;
  operation->GetAttributes(plmid, names, values);
  if (names.Size() != values.Size()) return;
  for (int j = 1; j <= names.Size(); ++j) {
    QUVIRuxParm_var value(values[j]);
    if (!value) continue;
    writer->SetStringValue(names[j], value->ValueAsString());
  }
}

// Carries the values of one reference component into the navigator object
// that shows it, and redraws that object's occurrences.
void PushComponentValues(QUVIPLMOperation* operation, QUVIPLMComponent* component,
                         const QUVListValQUVBaseUnknown_var& rootTrees) {
  QUVPLMID plmid;
  QUVIAdpPLMIdentificator* identificator = nullptr;  // one reference when set
  if (component) component->GetAdpIdentificator(&identificator);
  if (identificator) QUVPLMID::GetPLMIDFromAdpIdentificator(identificator, plmid);
  // One reference on the found object, or null; a null identificator finds nothing.
  QUVBaseUnknown* found = FindNavObjectInRoots(identificator, rootTrees);
  if (identificator) {
    identificator->Release();
    identificator = nullptr;
  }

  QUVIRLKNavObjAttrWrite_var writer(found);
  if (writer != nullptr) WriteAttributeValues(operation, plmid, writer);
  // Redrawn whether or not it took values; a null object is passed over.
  RefreshReferenceOccurrences(found);
  if (found) {
    found->Release();
    found = nullptr;
  }
}

// The object behind a component pointer: a host may hand out a new
// interface pointer at each cast, so the pointer alone does not tell two
// components apart. Borrowed; the pointer itself when it names no object.
const QUVBaseUnknown* ComponentIdentity(QUVIPLMComponent* component) {
  const QUVBaseUnknown* implementation = component->GetImpl(0);
  return implementation ? implementation : component;
}

// Carries the values of every reference component of the operation, not
// only those of the expanded part, into the navigator. The copy roots are
// listed once, for all lookups.
void PushOperationValues(QUVIPLMOperation* operation) {
  QUVListValQUVBaseUnknown_var rootTrees;
  GetCopyRootTOSList(rootTrees);

  // Every element of both lists holds one reference; the instance
  // components are only released.
  QUVListPtrQUVIPLMComponent references(0);
  QUVListPtrQUVIPLMComponent instances(0);
  operation->GetComponents(references, instances, 1);
  const int count = references.Size();
  // A reference is listed once per pair, and a push redraws all its
  // occurrences: pushing it again would write the same values and make a
  // part with k instances cost k * k redraws. Each is pushed at its first
  // element only.
  ObjectSet pushed(static_cast<std::size_t>(count));
  for (int i = 1; i <= count; ++i) {
    QUVIPLMComponent* reference = references[i];  // owned by the list
    if (reference && !pushed.Insert(ComponentIdentity(reference))) continue;
    PushComponentValues(operation, reference, rootTrees);
  }

  ReleaseReferencedList(references);
  ReleaseReferencedList(instances);
}

}  // namespace

void QUVPLMCopyRLKNavManager::OnExpandStatusChange(const char*, void*,
                                                   QUVNotification* notification, void*, int) {
  QUVPLMCopyRLKNavManagerTrace.TraPutLN(
      "\n------------- QUVPLMCopyRLKNavManager::OnExpandStatusChange ------------------");
  if (!notification || !notification->IsAKindOf(QUVImmNavTreeNotification::ClassName())) return;
  QUVImmNavTreeNotification* treeNotification =
      static_cast<QUVImmNavTreeNotification*>(notification);

  const int expandStatus = treeNotification->GetOperation();
  QUVPLMCopyRLKNavManagerTrace.TraPutLN("expandStatus=", expandStatus);
  if (expandStatus != 1) return;

  QUVBaseUnknown_var object;
  treeNotification->GetObject(object);

  QUVIPLMOperation* operation = nullptr;                   // one reference when set
  QUVPLMDeskSession* session = QUVPLMDeskSession::Get(1);  // borrowed
  if (session) session->GetCurrentPLMOperation(&operation);
  if (!operation) return;

  QUVIImmOccurrenceNavigate_var occurrence(object);
  QUVIPLMComponent* component = ExpandedNodeComponent(occurrence);  // one reference when set
  if (component) {
    // The walk starts with the expanded node's own status, 0 when unread.
    short status = 0;
    operation->GetAttributeValue(component, DuplicationStatusName(), status);
    AddStructure(object, operation, status);
    component->Release();
    component = nullptr;
  }
  operation->Update();

  PushOperationValues(operation);

  operation->Release();
  operation = nullptr;
  PLMCopyCompassServices::RefreshEastCompass();
}
