// Keeps the selection in step between the navigator, the operation's pair
// list and its attribute table: rows selected in one select what shows the
// same components in the others. The navigator's rows select their pairs
// and the rows of their reference and instance components; a pair selects
// every built occurrence that has it, a component every built occurrence
// of it. The first occurrence selected becomes the navigator's current row,
// brought into sight where its fathers are expanded: selecting never
// expands, as an expand is a step of the copy command.
#ifndef PLMCOPY_GUI_SELECTIONSYNC_H
#define PLMCOPY_GUI_SELECTIONSYNC_H

#include <QObject>
#include <vector>

#include "StepReport.h"

class QListView;
class QTableView;
class QTreeView;

namespace sim {
class Component;
class Host;
class Occurrence;
}  // namespace sim

namespace plmgui {

class AttributeTableModel;
class NavigatorModel;
class PairListModel;

class SelectionSync final : public QObject {
  Q_OBJECT

 public:
  SelectionSync(QTreeView& tree, NavigatorModel& navigator, QListView& pairs,
                PairListModel& pairModel, QTableView& table, AttributeTableModel& attributes,
                QObject* parent);

  // The pair list and the table follow the navigator's selection again:
  // after a step, which makes their rows anew.
  void FollowTree();

 private:
  void FromPairs();
  void FromTable();
  void SelectInTree(const std::vector<sim::Occurrence*>& occurrences);

  QTreeView& _tree;
  NavigatorModel& _navigator;
  QListView& _pairs;
  PairListModel& _pairModel;
  QTableView& _table;
  AttributeTableModel& _attributes;
  bool _busy = false;  // while one view's change is carried into the others
};

// The operation's pair of an occurrence: its reference, and its instance
// where the instance offers the component interface.
plmsim::PairKey PairOf(const sim::Occurrence& occurrence);

// The built occurrences of a component: of a reference, every occurrence;
// of an instance, those that it makes.
std::vector<sim::Occurrence*> OccurrencesOf(const sim::Component& component);

}  // namespace plmgui

#endif
