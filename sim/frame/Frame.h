// The frame of the substitute host: the current layout and its windows, each
// with an editor and a tree view as view 1, the selected editor, and the
// PLM copy window. By default the current layout's only window is the copy
// window, and no editor is selected.
#ifndef SIM_FRAME_FRAME_H
#define SIM_FRAME_FRAME_H

#include <string>
#include <unordered_map>
#include <vector>

#include "QUV3DNFrmWindow.h"
#include "QUVFrmEditor.h"
#include "QUVFrmLayout.h"
#include "QUVTreeView.h"
#include "sim/core/Object.h"
#include "sim/frame/TreeViewDelegate.h"

namespace sim {

class Occurrence;
class PlainView;
class PlainWindow;

class Editor final : public Object<QUVFrmEditor> {
 public:
  Editor(HostCore& core, std::string name) : Object(core), _name(std::move(name)) {}
  std::string Label() const override { return "Editor(" + _name + ")"; }

 private:
  std::string _name;
};

// Keeps, per object, whether it is shown expanded; objects never shown
// expanded count as collapsed. With a delegate, a widget on screen answers
// IsExpanded and follows each change of the state.
class TreeView final : public Object<QUVTreeView> {
 public:
  TreeView(HostCore& core, std::string name) : Object(core), _name(std::move(name)) {}
  std::string Label() const override { return "TreeView(" + _name + ")"; }

  void SetExpanded(QUVBaseUnknown* object, bool expanded);
  // The same, for an object whose occurrence the caller has found already
  // (null: it is no occurrence).
  void SetExpanded(QUVBaseUnknown* object, Occurrence* occurrence, bool expanded);
  bool Expanded(QUVBaseUnknown* object) const;
  int Refreshes() const { return _refreshes; }
  // Borrowed; null: none.
  void SetDelegate(TreeViewDelegate* delegate) { _delegate = delegate; }

  void Refresh() override;
  int IsExpanded(QUVBaseUnknown* object) override;
  void Collapse(QUVBaseUnknown* object) override;

 private:
  static const void* Key(QUVBaseUnknown* object);
  // Room in _expandedOccurrences for the occurrence of that number.
  void GrowExpanded(std::uint32_t number);

  std::string _name;
  // Occurrences by number (Occurrence::Number), 1 when expanded, so that the
  // state grows with the occurrences; other objects by their implementation.
  std::vector<unsigned char> _expandedOccurrences;
  std::unordered_map<const void*, bool> _expanded;
  int _refreshes = 0;
  TreeViewDelegate* _delegate = nullptr;
};

class Window final : public Object<QUV3DNFrmWindow> {
 public:
  Window(HostCore& core, std::string name, Editor* editor, TreeView* view)
      : Object(core), _name(std::move(name)), _editor(editor), _view(view) {}
  std::string Label() const override { return "Window(" + _name + ")"; }

  Editor* GetEditorObject() const { return _editor; }
  TreeView* View() const { return _view; }
  // View 1 becomes a view that is no tree view (null: the tree view again).
  void SetOtherView(PlainView* view) { _otherView = view; }
  // The tree view that view 1 is, or null.
  TreeView* ShownTreeView() const { return _otherView ? nullptr : _view; }

  QUVFrmEditor* GetEditor() override;
  QUVViewBase* GetView(int number) override;
  // Redraws the object: counts a redraw of an occurrence and, as the host's
  // redraw does, shows the object expanded in this window's tree view.
  void RefreshObject(QUVBaseUnknown* object) override;

 private:
  std::string _name;
  Editor* _editor;
  TreeView* _view;
  PlainView* _otherView = nullptr;
};

class Layout final : public Object<QUVFrmLayout> {
 public:
  explicit Layout(HostCore& core) : Object(core) {}
  std::string Label() const override { return "Layout"; }
  std::vector<Window*>& Windows() { return _windows; }
  // Windows of other kinds, listed after the windows.
  std::vector<PlainWindow*>& OtherWindows() { return _otherWindows; }
  // The list begins with a null entry.
  void SetNullEntry(bool on) { _nullEntry = on; }
  QUVListPtrQUVFrmWindow GetWindowList(int filter, int mode) override;

 private:
  std::vector<Window*> _windows;
  std::vector<PlainWindow*> _otherWindows;
  bool _nullEntry = false;
};

class Frame {
 public:
  explicit Frame(Host& host);

  Window& CopyWindow() { return *_copyWindow; }
  // Opens or closes the copy window as QUVPLMCopyDlgMngt::s_pPLMCopyWindow.
  void SetCopyWindowOpen(bool open);
  Layout& GetLayout() { return *_layout; }
  // Whether QUVFrmLayout::GetCurrentLayout gives the layout.
  void SetLayoutCurrent(bool current) { _layoutCurrent = current; }
  Layout* CurrentLayout() { return _layoutCurrent ? _layout : nullptr; }
  // A new window with an editor and a tree view of its own, in the layout.
  Window& AddWindow(const std::string& name);
  // A new window with an editor and no views, in the layout.
  PlainWindow& AddPlainWindow(const std::string& name);
  // The selected editor (null: none).
  void Select(Editor* editor);
  QUVFrmEditor*& SelectedEditor() { return _selectedEditor; }
  // The tree view in which the host shows what the user expands: the
  // selected editor's window's view in the layout, else the copy window's.
  TreeView* CopyTreeView();

 private:
  Host& _host;
  Layout* _layout;
  Window* _copyWindow;
  bool _layoutCurrent = true;
  QUVFrmEditor* _selectedEditor = nullptr;
};

}  // namespace sim

#endif
