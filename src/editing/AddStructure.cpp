// Structure marking: brings an occurrence and all its descendants into the
// copy operation, depth first and in pre-order.
#include <memory>
#include <vector>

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
  QUVIImmOccurrenceNavigate_var occurrence;  // holds the cast's reference
  QUVListValQUVBaseUnknown_var children;     // each handle holds one reference
  short status = 1;                          // the node status handed to the children
  int count = 0;                             // the number of children, read once
  int next = 1;                              // the index of the next child

  // Gives back its children, then its occurrence, as a level's end does.
  void Leave() {
    children.RemoveAll();
    occurrence = nullptr;
  }
};

// The walk's levels, from the top. Each depth's level is made once and
// taken again by every level at that depth: levels never move, as their
// handles are not to be copied, and no memory is taken or given back as the
// walk goes up and down.
class WalkLevels {
 public:
  bool Empty() const { return _depth == 0; }
  WalkLevel& Top() { return *_levels[_depth - 1]; }
  WalkLevel& Push() {
    if (_depth == _levels.size()) _levels.push_back(std::make_unique<WalkLevel>());
    return *_levels[_depth++];
  }
  void Pop() {
    Top().Leave();
    --_depth;
  }

 private:
  std::vector<std::unique_ptr<WalkLevel>> _levels;
  std::size_t _depth = 0;
};

// Opens a level for the object, offers and marks its pair, and lists its
// children. Gives false, with nothing left open, when the object is no
// occurrence or there is no operation.
bool EnterLevel(WalkLevels& levels, QUVBaseUnknown* object, QUVIPLMOperation* operation,
                short parentStatus) {
  WalkLevel& level = levels.Push();
  level.occurrence = object;  // the cast
  if (!level.occurrence || !operation) {
    levels.Pop();
    return false;
  }
  level.status = MarkOccurrence(level.occurrence, operation, parentStatus);
  level.occurrence->GetChildObjects(level.children, 0);
  level.count = level.children.Size();
  level.next = 1;
  return true;
}

}  // namespace

void QUVPLMCopyRLKNavManager::AddStructure(QUVBaseUnknown_var& object, QUVIPLMOperation* operation,
                                           short& status) {
  // The walk keeps its levels on the heap, not on the call stack, so that a
  // structure of any depth is walked; each level keeps what a recursive call
  // would keep, and makes the same host calls in the same order.
  WalkLevels levels;
  if (!EnterLevel(levels, object, operation, status)) return;
  while (!levels.Empty()) {
    WalkLevel& level = levels.Top();
    if (level.next > level.count) {
      levels.Pop();
      continue;
    }
    // The child's parent status is this level's node status, copied so
    // that the child never changes it.
    EnterLevel(levels, level.children[level.next++], operation, level.status);
  }
}
