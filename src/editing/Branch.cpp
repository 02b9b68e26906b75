// The grown branch of a removed occurrence: the climb through fathers that
// have that one child only, then the branch top with all its descendants.
#include <vector>

#include "QUVPLMCopyRLKNavManager.h"
#include "common/ReferencedList.h"
#include "editing/ListedFathers.h"

namespace {

// What one call of a recursive walk holds: the occurrence, its children and
// the position of the next child to enter.
struct WalkLevel {
  QUVIImmOccurrenceNavigate* occurrence;         // referenced by its branch entry
  QUVListPtrQUVIImmOccurrenceNavigate children;  // one reference per element
  int next;
};

}  // namespace

void QUVPLMCopyRLKNavManager::_GetBranch(QUVIImmOccurrenceNavigate_var& occurrence,
                                         QUVListPtrQUVIImmOccurrenceNavigate& branch) {
  // A climb on its own lists every father that it passes.
  ListedFathers fathers;
  _GetBranch(occurrence, branch, fathers);
}

void QUVPLMCopyRLKNavManager::_GetBranch(QUVIImmOccurrenceNavigate_var& occurrence,
                                         QUVListPtrQUVIImmOccurrenceNavigate& branch,
                                         ListedFathers& fathers) {
  if (!occurrence) return;
  void* out = nullptr;
  const HRESULT status = occurrence->QueryInterface(IID_QUVIImmOccurrenceNavigate, &out);
  auto* current = static_cast<QUVIImmOccurrenceNavigate*>(out);
  // The handle keeps the occurrence alive: the reference handed out goes back at once.
  if (current) current->Release();
  if (FAILED(status) || !current) return;

  // The climb holds no reference of its own on the occurrences it passes:
  // the navigator keeps a father alive while its child lives.
  for (;;) {
    QUVIImmOccurrenceNavigate* father = nullptr;  // one reference when set
    current->GetFather(&father);
    if (!father) break;
    // A father listed earlier in this notification is not listed again:
    // removing every child of a father of n children would list n * n.
    const QUVBaseUnknown* identity = father->GetImpl(0);  // no reference
    bool onlyChild = false;
    if (!fathers.Find(identity, onlyChild)) {
      QUVListPtrQUVIImmOccurrenceNavigate children(0);  // one reference per element
      father->GetChildOccurrences(children, 0);
      onlyChild = children.Size() == 1;
      ReleaseReferencedList(children);
      fathers.Add(identity, onlyChild);
    }
    father->Release();
    if (!onlyChild) break;
    current = father;
  }
  _GetAllChildren(current, branch);
}

void QUVPLMCopyRLKNavManager::_GetAllChildren(QUVIImmOccurrenceNavigate*& occurrence,
                                              QUVListPtrQUVIImmOccurrenceNavigate& branch) {
  if (!occurrence) return;
  // Pre-order with an explicit stack of levels in place of recursion, so that
  // a deep branch cannot exhaust the call stack. The host sees the calls of
  // the recursion in its order: an occurrence is appended and referenced, its
  // children listed, each non-null child's subtree walked in the list's order,
  // and the children list emptied once the last subtree is done.
  std::vector<WalkLevel> levels;
  QUVIImmOccurrenceNavigate* entering = occurrence;
  while (entering || !levels.empty()) {
    if (entering) {
      branch.Append(entering);
      entering->AddRef();  // the branch entry's reference
      levels.push_back(WalkLevel{entering, QUVListPtrQUVIImmOccurrenceNavigate(0), 1});
      levels.back().occurrence->GetChildOccurrences(levels.back().children, 0);
      entering = nullptr;
      continue;
    }
    WalkLevel& level = levels.back();
    while (!entering && level.next <= level.children.Size())
      entering = level.children[level.next++];
    if (!entering) {
      ReleaseReferencedList(level.children);
      levels.pop_back();
    }
  }
}
