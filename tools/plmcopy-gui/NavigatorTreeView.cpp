#include "NavigatorTreeView.h"

#include <QAccessible>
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

void NavigatorTreeView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                    const QList<int>& roles) {
  // The navigator's rows keep their height, and whether they have children,
  // whatever their texts: a change of many rows (every row after a step)
  // needs only a repaint of the rows shown. Qt would look each row of the
  // range up among the laid-out ones, at a cost that grows with the rows;
  // it also tells an assistive technology, when one listens.
  if (topLeft.row() == bottomRight.row() || QAccessible::isActive()) {
    QTreeView::dataChanged(topLeft, bottomRight, roles);
    return;
  }
  viewport()->update();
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
