// The tree view of the copy navigator: a QTreeView that takes a batch of
// expanded and collapsed rows with one layout of the shown rows, repaints
// what it shows when many rows change, and whose expand-all key is the
// window's, not Qt's.
#ifndef PLMCOPY_GUI_NAVIGATORTREEVIEW_H
#define PLMCOPY_GUI_NAVIGATORTREEVIEW_H

#include <QTreeView>
#include <utility>
#include <vector>

namespace plmgui {

class NavigatorTreeView final : public QTreeView {
  Q_OBJECT

 public:
  using QTreeView::QTreeView;

  // Shows each row expanded (true) or collapsed. The shown rows are laid out
  // once afterwards, when the view next needs them, rather than once per
  // row: the cost of the batch does not grow with the rows shown.
  void SetExpanded(const std::vector<std::pair<QModelIndex, bool>>& rows);

 signals:
  // The user pressed the expand-all key (*) on the current row. Qt's own
  // answer, which expands every row below, leaves included, is not given.
  void ExpandAllPressed();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                   const QList<int>& roles = QList<int>()) override;
};

}  // namespace plmgui

#endif
