#include "WidgetActions.h"

#include <QAction>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QTableView>
#include <QTreeView>

#include "CopyWindow.h"
#include "NavigatorModel.h"
#include "OperationModels.h"
#include "ValueDelegate.h"
#include "sim/Host.h"
#include "sim/plm/Operation.h"
#include "sim/plm/Plm.h"

namespace plmgui {

namespace {

QModelIndex RowAt(CopyWindow& window, const std::string& path) {
  return window.Navigator().IndexOf(window.GetHost()->Find(path));
}

}  // namespace

void WidgetActions::Expand(const std::string& path) {
  const QModelIndex row = RowAt(_window, path);
  // The view does nothing for a row that it shows expanded already, nor for
  // a leaf, whereas the host's expand publishes its notification each time.
  const sim::Occurrence* occurrence = _window.Navigator().OccurrenceAt(row);
  if (_window.NavigatorView().isExpanded(row) ||
      (occurrence && NavigatorModel::IsLeaf(*occurrence)))
    _window.ExpandRow(row);
  else
    _window.NavigatorView().expand(row);
}

void WidgetActions::Collapse(const std::string& path) {
  const QModelIndex row = RowAt(_window, path);
  if (!_window.NavigatorView().isExpanded(row))
    _window.CollapseRow(row);
  else
    _window.NavigatorView().collapse(row);
}

void WidgetActions::Remove(const std::vector<std::string>& paths) {
  QItemSelectionModel& selection = *_window.NavigatorView().selectionModel();
  selection.clearSelection();
  for (const std::string& path : paths)
    selection.select(RowAt(_window, path), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  _window.RemoveAction().trigger();
}

void WidgetActions::Set(const std::string& componentId, const std::string& name, short value) {
  const QModelIndex cell = _window.Attributes().Cell(componentId, name);
  sim::Host& host = *_window.GetHost();
  short held = 0;
  // The table has no cell for an attribute that the component does not
  // have yet, and its editor commits no value that the cell holds: the
  // operation sets it as the host would.
  if (!cell.isValid() ||
      (host.GetPlm().GetOperation().Value(*host.GetPlm().Find(componentId), name, held) &&
       held == value)) {
    _window.SetAttribute(componentId, name, value);
    return;
  }
  QTableView& table = _window.AttributeView();
  table.setCurrentIndex(cell);
  table.edit(cell);
  QSpinBox* editor = _window.AttributeEditor().OpenEditor();
  if (!editor) {
    _window.SetAttribute(componentId, name, value);
    return;
  }
  editor->setValue(value);
  // Enter commits the edit, as a user's key does; the delegate commits it
  // through a queued call, delivered here.
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QCoreApplication::sendEvent(editor, &enter);
  QCoreApplication::sendPostedEvents(&_window.AttributeEditor(), QEvent::MetaCall);
}

}  // namespace plmgui
