// Removal of the component pairs of grown branches from the copy operation.
#include "QUVIPLMComponent.h"
#include "QUVIPLMOperation.h"
#include "QUVPLMCopyRLKNavManager.h"
#include "common/ReferencedList.h"
#include "editing/ListedFathers.h"

namespace {

// Removes the occurrence's component pair from the operation. An occurrence
// without a reference, or whose reference is no component, is skipped; the
// instance side is null without an instance or when it is no component.
void RemoveOccurrencePair(QUVIImmOccurrenceNavigate* occurrence, QUVIPLMOperation* operation) {
  QUVBaseUnknown* reference = nullptr;  // one reference when set
  occurrence->GetReference(&reference);
  if (!reference) return;

  void* out = nullptr;
  const HRESULT status = reference->QueryInterface(IID_QUVIPLMComponent, &out);
  auto* referenceComponent = static_cast<QUVIPLMComponent*>(out);  // one reference when set
  if (!referenceComponent) {
    reference->Release();
    return;
  }
  if (FAILED(status)) {
    referenceComponent->Release();
    reference->Release();
    return;
  }

  QUVIPLMComponent* instanceComponent = nullptr;  // one reference when set
  QUVBaseUnknown* instance = nullptr;             // one reference when set
  occurrence->GetInstance(&instance);
  if (instance) {
    out = nullptr;
    instance->QueryInterface(IID_QUVIPLMComponent, &out);  // the pointer decides, not the status
    instanceComponent = static_cast<QUVIPLMComponent*>(out);
    instance->Release();
  }

  operation->RemoveComponent(referenceComponent, instanceComponent);

  if (instanceComponent) instanceComponent->Release();
  referenceComponent->Release();
  reference->Release();
}

}  // namespace

void QUVPLMCopyRLKNavManager::RemoveStructure(QUVListValQUVBaseUnknown_var& objects,
                                              QUVIPLMOperation* operation) {
  if (!operation) return;
  // Shared by the climbs of every entry, dropped at the end of the call: the
  // next notification lists its fathers anew. It holds no reference; the
  // object list's handles keep the removed occurrences, and the navigator
  // their fathers, alive until then.
  ListedFathers fathers;
  // The size is read again at each entry.
  for (int i = 1; i <= objects.Size(); ++i) {
    QUVBaseUnknown_var object = objects[i];  // a handle of its own
    if (!object) continue;
    QUVIImmOccurrenceNavigate_var occurrence(object);
    if (!occurrence) continue;

    // Each element holds one reference, given back below.
    QUVListPtrQUVIImmOccurrenceNavigate branch(0);
    _GetBranch(occurrence, branch, fathers);
    for (int j = 1; j <= branch.Size(); ++j)
      if (QUVIImmOccurrenceNavigate* member = branch[j]) RemoveOccurrencePair(member, operation);
    ReleaseReferencedList(branch);
    // The occurrence handle, then the entry's handle, are dropped here.
  }
}
