#include "sim/frame/Frame.h"

#include <algorithm>

#include "QUVFrmLayout.h"
#include "QUVPLMCopyDlgMngt.h"
#include "QUVRLKNavUtilities.h"
#include "sim/Host.h"
#include "sim/frame/OtherKinds.h"
#include "sim/nav/CallLine.h"
#include "sim/nav/Occurrence.h"

namespace sim {

namespace {

// The occurrence behind a pointer that a redraw passes, most often the
// occurrence itself (its own navigation interface), known by its type; any
// other through HostObjectAs; or null.
Occurrence* ShownOccurrence(QUVBaseUnknown* object) {
  if (Occurrence* occurrence = KnownOccurrence(object)) return occurrence;
  return HostObjectAs<Occurrence>(object);
}

}  // namespace

const void* TreeView::Key(QUVBaseUnknown* object) {
  // An object may be named by any of its interfaces: key on the object.
  if (HostObject* hostObject = HostObjectOf(object)) return hostObject->Self();
  return object ? object->GetImpl(0) : nullptr;
}

// Inline for its callers here, the redraw among them.
inline void TreeView::SetExpanded(QUVBaseUnknown* object, Occurrence* occurrence, bool expanded) {
  if (!object) return;
  if (occurrence) {
    const std::uint32_t number = occurrence->Number();
    // Never shown expanded counts as collapsed: no room needed for that.
    if (number < _expandedOccurrences.size() || expanded) {
      if (number >= _expandedOccurrences.size()) GrowExpanded(number);
      _expandedOccurrences[number] = expanded ? 1 : 0;
    }
  } else {
    _expanded[Key(object)] = expanded;
  }
  if (_delegate) _delegate->ExpandedChanged(object, expanded);
}

void TreeView::GrowExpanded(std::uint32_t number) {
  // By half again at least, as the vector's room grows: a redraw of each of
  // a hundred thousand new occurrences in turn grows it a few dozen times,
  // not at each one. The room past the number reads as collapsed.
  const std::size_t size = _expandedOccurrences.size();
  _expandedOccurrences.resize(std::max<std::size_t>(std::size_t{number} + 1, size + size / 2 + 64));
}

void TreeView::SetExpanded(QUVBaseUnknown* object, bool expanded) {
  if (object) SetExpanded(object, ShownOccurrence(object), expanded);
}

bool TreeView::Expanded(QUVBaseUnknown* object) const {
  if (Occurrence* occurrence = ShownOccurrence(object)) {
    const std::uint32_t number = occurrence->Number();
    return number < _expandedOccurrences.size() && _expandedOccurrences[number] != 0;
  }
  auto found = _expanded.find(Key(object));
  return found != _expanded.end() && found->second;
}

void TreeView::Refresh() {
  ++_refreshes;
  Journal& journal = GetJournal();
  if (journal.On()) RecordCall(journal, *this, "Refresh", NoResult{});
}

int TreeView::IsExpanded(QUVBaseUnknown* object) {
  const bool recorded = Expanded(object);
  const int expanded = (_delegate ? _delegate->ShownExpanded(object, recorded) : recorded) ? 1 : 0;
  Journal& journal = GetJournal();
  if (journal.On()) RecordCall(journal, *this, "IsExpanded", expanded, object);
  return expanded;
}

void TreeView::Collapse(QUVBaseUnknown* object) {
  SetExpanded(object, false);
  Journal& journal = GetJournal();
  if (journal.On()) RecordCall(journal, *this, "Collapse", NoResult{}, object);
}

QUVFrmEditor* Window::GetEditor() {
  QUVFrmEditor* editor = GivesNull(NullCall::GetEditor) ? nullptr : _editor;
  Journal& journal = GetJournal();
  if (journal.On(Journal::Lookups)) RecordCall(journal, *this, "GetEditor", editor);
  return editor;
}

QUVViewBase* Window::GetView(int number) {
  QUVViewBase* view = nullptr;
  if (number == 1 && !GivesNull(NullCall::GetView))
    view = _otherView ? static_cast<QUVViewBase*>(_otherView) : _view;
  Journal& journal = GetJournal();
  if (journal.On(Journal::Lookups)) RecordCall(journal, *this, "GetView", view, number);
  return view;
}

void Window::RefreshObject(QUVBaseUnknown* object) {
  // One lookup of the occurrence serves the count and the tree view.
  Occurrence* occurrence = ShownOccurrence(object);
  if (occurrence) occurrence->CountRedraw();
  if (TreeView* view = ShownTreeView()) view->SetExpanded(object, occurrence, true);
  Journal& journal = GetJournal();
  if (journal.On()) RecordCall(journal, *this, "RefreshObject", NoResult{}, object);
}

QUVListPtrQUVFrmWindow Layout::GetWindowList(int filter, int mode) {
  QUVListPtrQUVFrmWindow list(0);
  if (_nullEntry) list.Append(nullptr);
  for (Window* window : _windows) list.Append(window);
  for (PlainWindow* window : _otherWindows) list.Append(window);
  Journal& journal = GetJournal();
  if (journal.On(Journal::Lookups))
    journal.Record(Label(), "GetWindowList", {std::to_string(filter), std::to_string(mode)},
                   std::to_string(list.Size()));
  return list;
}

Frame::Frame(Host& host) : _host(host) {
  // The layout must exist before AddWindow appends to it, and _copyWindow must be set before
  // SetCopyWindowOpen publishes it.
  _layout = &host.Make<Layout>();
  Window& copy = AddWindow("Copy");
  _copyWindow = &copy;
  SetCopyWindowOpen(true);
}

Window& Frame::AddWindow(const std::string& name) {
  Editor& editor = _host.Make<Editor>(name);
  TreeView& view = _host.Make<TreeView>(name);
  Window& window = _host.Make<Window>(name, &editor, &view);
  _layout->Windows().push_back(&window);
  return window;
}

PlainWindow& Frame::AddPlainWindow(const std::string& name) {
  Editor& editor = _host.Make<Editor>(name);
  PlainWindow& window = _host.Make<PlainWindow>(name, &editor);
  _layout->OtherWindows().push_back(&window);
  return window;
}

void Frame::SetCopyWindowOpen(bool open) {
  // Closing only clears the static pointer; the window stays in the layout and CopyWindow still
  // returns it.
  QUVPLMCopyDlgMngt::s_pPLMCopyWindow = open ? _copyWindow : nullptr;
}

void Frame::Select(Editor* editor) { _selectedEditor = editor; }

TreeView* Frame::CopyTreeView() {
  if (!_selectedEditor) {
    // The downcast relies on the static holding a Window, as SetCopyWindowOpen stores.
    Window* copy = static_cast<Window*>(QUVPLMCopyDlgMngt::s_pPLMCopyWindow);
    return copy ? copy->ShownTreeView() : nullptr;
  }
  // Once an editor is selected, the copy window is no fallback: without a current layout, or with
  // an editor of a plain window, the result is null.
  if (!CurrentLayout()) return nullptr;
  for (Window* window : _layout->Windows())
    if (window->GetEditorObject() == _selectedEditor) return window->ShownTreeView();
  return nullptr;
}

}  // namespace sim

QUV3DNFrmWindow* QUVPLMCopyDlgMngt::s_pPLMCopyWindow = nullptr;

namespace {

// The journal's line of a lookup of the frame's, built apart (cold).
[[gnu::noinline, gnu::cold]] void RecordLookup(sim::Journal& journal, const char* receiver,
                                               const char* method, QUVBaseUnknown* result) {
  journal.Record(receiver, method, {}, sim::LabelOf(result));
}

}  // namespace

QUVFrmLayout* QUVFrmLayout::GetCurrentLayout() {
  sim::Host* host = sim::Host::Current();
  QUVFrmLayout* layout = host ? host->GetFrame().CurrentLayout() : nullptr;
  if (host && host->GetJournal().On(sim::Journal::Lookups))
    RecordLookup(host->GetJournal(), "QUVFrmLayout", "GetCurrentLayout", layout);
  return layout;
}

// Gives a reference, so that an assignment by the caller changes the frame's selection.
QUVFrmEditor*& QUVRLKNavUtilities::SelectedEditor() {
  static QUVFrmEditor* none = nullptr;
  sim::Host* host = sim::Host::Current();
  if (!host) {
    // Reset on each call, so that a value assigned while no host exists is not seen by the next
    // caller.
    none = nullptr;
    return none;
  }
  if (host->GetJournal().On(sim::Journal::Lookups))
    RecordLookup(host->GetJournal(), "QUVRLKNavUtilities", "SelectedEditor",
                 host->GetFrame().SelectedEditor());
  return host->GetFrame().SelectedEditor();
}
