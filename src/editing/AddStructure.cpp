// Structure marking: brings an occurrence and all its descendants into the
// copy operation, depth first and in pre-order.
#include <deque>

#include "QUVIImmOccurrenceNavigate.h"
#include "QUVIPLMComponent.h"
#include "QUVIPLMOperation.h"
#include "QUVPLMCopyRLKNavManager.h"
#include "editing/DuplicationFilter.h"
#include "editing/OperationAttributes.h"

namespace {

// Offers the occurrence's component pair to the operation, marks it with
// parentStatus when the operation newly accepts it, and gives the status
// that its children inherit: the "duplicationStatus" read back from the
// pair, 1 when there is nothing to read or the read leaves it untouched.
short MarkOccurrence(QUVIImmOccurrenceNavigate* occurrence, QUVIPLMOperation* operation,
                     short parentStatus) {
  short nodeStatus = 1;

  QUVBaseUnknown* reference = nullptr;  // one reference when set
  occurrence->GetReference(&reference);
  if (!reference) return nodeStatus;

  QUVIPLMComponent* instanceComponent = nullptr;  // one reference when set
  QUVBaseUnknown* instance = nullptr;             // one reference when set
  occurrence->GetInstance(&instance);
  if (instance) {
    instance->QueryInterface(IID_QUVIPLMComponent, reinterpret_cast<void**>(&instanceComponent));
    instance->Release();
    instance = nullptr;
  }
  QUVIPLMComponent* referenceComponent = nullptr;  // one reference when set
  reference->QueryInterface(IID_QUVIPLMComponent, reinterpret_cast<void**>(&referenceComponent));

  // A filtered component is never offered; only a pair that the operation
  // newly takes (0) is marked.
  if (referenceComponent && IsDuplicationCandidate(referenceComponent) &&
      operation->AddComponent(referenceComponent, instanceComponent) == 0) {
    operation->SetAttributeValue(referenceComponent, IsViewToBeUpdatedName(), 1);
    operation->SetAttributeValue(referenceComponent, DuplicationStatusName(), parentStatus);
    if (instanceComponent) {
      operation->SetAttributeValue(instanceComponent, IsViewToBeUpdatedName(), 1);
      operation->SetAttributeValue(instanceComponent, DuplicationStatusName(), parentStatus);
    }
  }

  if (instanceComponent)
    operation->GetAttributeValue(instanceComponent, DuplicationStatusName(), nodeStatus);
  else if (referenceComponent)
    operation->GetAttributeValue(referenceComponent, DuplicationStatusName(), nodeStatus);

  if (referenceComponent) referenceComponent->Release();
  if (instanceComponent) instanceComponent->Release();
  reference->Release();
  return nodeStatus;
}

// One level of the walk: an occurrence whose pair has been offered, and
// the position in its children of the next one to visit.
struct WalkLevel {
  explicit WalkLevel(QUVBaseUnknown* object) : occurrence(object) {}

  QUVIImmOccurrenceNavigate_var occurrence;  // holds the cast's reference
  QUVListValQUVBaseUnknown_var children;     // each handle holds one reference
  short status = 1;                          // the node status handed to the children
  int count = 0;                             // the number of children, read once
  int next = 1;                              // the index of the next child
};

// Opens a level for the object, offers and marks its pair, and lists its
// children. Gives false, with nothing left open, when the object is no
// occurrence or there is no operation.
bool EnterLevel(std::deque<WalkLevel>& levels, QUVBaseUnknown* object, QUVIPLMOperation* operation,
                short parentStatus) {
  levels.emplace_back(object);
  WalkLevel& level = levels.back();
  if (!level.occurrence || !operation) {
    levels.pop_back();
    return false;
  }
  level.status = MarkOccurrence(level.occurrence, operation, parentStatus);
  level.occurrence->GetChildObjects(level.children, 0);
  level.count = level.children.Size();
  return true;
}

}  // namespace

void QUVPLMCopyRLKNavManager::AddStructure(QUVBaseUnknown_var& object, QUVIPLMOperation* operation,
                                           short& status) {
  // The walk keeps its levels on the heap, not on the call stack, so that a
  // structure of any depth is walked; each level keeps what a recursive call
  // would keep, and makes the same host calls in the same order.
  std::deque<WalkLevel> levels;
  if (!EnterLevel(levels, object, operation, status)) return;
  while (!levels.empty()) {
    WalkLevel& level = levels.back();
    if (level.next > level.count) {
      levels.pop_back();  // gives back its children, then its occurrence
      continue;
    }
    // The child's parent status is this level's node status, copied so
    // that the child never changes it.
    EnterLevel(levels, level.children[level.next++], operation, level.status);
  }
}
