#include "NavigatorTreeView.h"

#include <QKeyEvent>

namespace plmgui {

void NavigatorTreeView::SetExpanded(const std::vector<std::pair<QModelIndex, bool>>& rows) {
  if (rows.empty()) return;
  // While a layout is pending, expand and collapse only record the row's
  // state; each would otherwise insert or remove the rows below it among
  // the laid-out ones, at a cost that grows with the rows shown.
  scheduleDelayedItemsLayout();
  for (const auto& row : rows) {
    if (row.second)
      expand(row.first);
    else
      collapse(row.first);
  }
}

void NavigatorTreeView::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Asterisk) {
    event->accept();
    emit ExpandAllPressed();
    return;
  }
  QTreeView::keyPressEvent(event);
}

}  // namespace plmgui
