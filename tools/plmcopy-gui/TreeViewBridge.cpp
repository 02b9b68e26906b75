/*
 * Passes expanded states between the host and the tree view, with the model finding the row for
 * each occurrence.
 */
#include "TreeViewBridge.h"

#include <QTreeView>

#include "NavigatorModel.h"
#include "sim/nav/Occurrence.h"

namespace plmgui {

bool TreeViewBridge::ShownExpanded(QUVBaseUnknown* object, bool recorded) {
  // Only occurrences have rows; the tree view keeps any other object's state.
  const QModelIndex index = _model.IndexOf(sim::OccurrenceOf(object));
  return index.isValid() ? _view.isExpanded(index) : recorded;
}

void TreeViewBridge::ExpandedChanged(QUVBaseUnknown* object, bool expanded) {
  const QModelIndex index = _model.IndexOf(sim::OccurrenceOf(object));
  if (!index.isValid() || _view.isExpanded(index) == expanded) return;
  // Restoring the old value, not false, keeps the flag set for an outer call when the view's
  // signals lead back here.
  const bool applying = _applying;
  _applying = true;
  if (expanded)
    _view.expand(index);
  else
    _view.collapse(index);
  _applying = applying;
}

}  // namespace plmgui
