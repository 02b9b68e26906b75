// The redraw of a reference's occurrences in the copy window, and the tree
// view whose expanded state the redraw keeps.
#include "QUV3DNFrmWindow.h"
#include "QUVFrmEditor.h"
#include "QUVFrmLayout.h"
#include "QUVIImmOccurrenceNavigate.h"
#include "QUVIImmReferenceNavigate.h"
#include "QUVIPLMCacheCustomization.h"
#include "QUVIPLMNavVisuUpdate.h"
#include "QUVListPtrQUVFrmWindow.h"
#include "QUVPLMCopyDlgMngt.h"
#include "QUVRLKNavUtilities.h"
#include "QUVTreeView.h"
#include "QUVViewBase.h"
#include "common/ReferencedList.h"
#include "display/DisplaySync.h"

namespace {

// The window with the editor among the current layout's windows, or null;
// borrowed, like the layout and its list.
QUVFrmWindow* FindEditorWindow(QUVFrmEditor* editor) {
  QUVFrmLayout* layout = QUVFrmLayout::GetCurrentLayout();  // borrowed
  if (!layout) return nullptr;
  QUVListPtrQUVFrmWindow windows(0);
  windows = layout->GetWindowList(0, 0);  // plain pointers: nothing to release
  QUVFrmWindow* match = nullptr;
  const int count = windows.Size();
  for (int i = 1; i <= count && !match; ++i) {
    QUVFrmWindow* window = windows[i];
    if (!window) continue;
    QUVFrmEditor* windowEditor = window->GetEditor();  // borrowed
    if (windowEditor && windowEditor == editor) match = window;
  }
  return match;
}

// View 1 of the window as a tree view, or null; borrowed.
QUVTreeView* TreeViewOf(QUVFrmWindow* window) {
  // Only a window with views has a tree view, and only a tree view keeps the
  // expanded state.
  if (!window || !window->IsAKindOf(QUV3DNFrmWindow::ClassName())) return nullptr;
  QUVViewBase* view = static_cast<QUV3DNFrmWindow*>(window)->GetView(1);  // borrowed
  if (!view || !view->IsAKindOf(QUVTreeView::ClassName())) return nullptr;
  return static_cast<QUVTreeView*>(view);
}

// Customizes and redraws one occurrence, collapsing it again when the copy
// tree view did not show it expanded before. Returns the status of the
// display-update query.
HRESULT RedrawOccurrence(QUVIImmOccurrenceNavigate* occurrence) {
  QUVTreeView* treeView = GetCopyTreeView();  // borrowed
  // Without a tree view there is no state to keep: count it as expanded.
  const int wasExpanded = treeView ? treeView->IsExpanded(occurrence) : 1;

  void* out = nullptr;
  occurrence->QueryInterface(IID_QUVIPLMCacheCustomization, &out);
  if (auto* cache = static_cast<QUVIPLMCacheCustomization*>(out)) {  // one reference
    cache->Customize(2);
    cache->Release();
  }

  out = nullptr;
  const HRESULT status = occurrence->QueryInterface(IID_QUVIPLMNavVisuUpdate, &out);
  auto* visuUpdate = static_cast<QUVIPLMNavVisuUpdate*>(out);  // one reference when set
  if (!visuUpdate) return status;
  if (!QUVFrmLayout::GetCurrentLayout()) {
    visuUpdate->Release();
    return status;
  }
  QUVBaseUnknown_var implementation(visuUpdate->GetImpl(0));  // +1 for this occurrence's turn
  QUV3DNFrmWindow* copyWindow = QUVPLMCopyDlgMngt::s_pPLMCopyWindow;  // borrowed
  if (copyWindow) {
    copyWindow->RefreshObject(implementation);
    if (QUVViewBase* view = copyWindow->GetView(1)) view->Refresh();  // borrowed
  }
  visuUpdate->Release();
  if (!wasExpanded && treeView) treeView->Collapse(occurrence);
  return status;
}

}  // namespace

QUVTreeView* GetCopyTreeView() {
  QUVFrmEditor* editor = QUVRLKNavUtilities::SelectedEditor();  // borrowed
  // With a selected editor, its window in the current layout, and no other:
  // the copy window is not tried then.
  QUVFrmWindow* window = editor ? FindEditorWindow(editor) : QUVPLMCopyDlgMngt::s_pPLMCopyWindow;
  return TreeViewOf(window);
}

HRESULT RefreshReferenceOccurrences(QUVBaseUnknown* object) {
  QUVIImmReferenceNavigate_var reference(object);  // null for no object or not a reference
  if (!reference) return 0;
  HRESULT status = 0;
  QUVListPtrQUVIImmOccurrenceNavigate occurrences(0);  // every element holds one reference
  reference->GetOccurrences(occurrences);
  const int count = occurrences.Size();
  for (int i = 1; i <= count; ++i) {
    QUVIImmOccurrenceNavigate* occurrence = occurrences[i];
    if (occurrence) status = RedrawOccurrence(occurrence);
  }
  ReleaseReferencedList(occurrences);
  return status;
}
