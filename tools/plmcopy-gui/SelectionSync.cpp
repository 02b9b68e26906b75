/*
 * Carries a selection change from one view into another by way of occurrences. A change in the
 * tree is turned into pairs and components whose rows are looked up in the list and the table; a
 * change in either of those is turned into occurrences, which SelectInTree selects in the tree.
 * Selecting from code emits selectionChanged again, so _busy is set around it and the handlers
 * return while it is.
 */
#include "SelectionSync.h"

#include <QItemSelectionModel>
#include <QListView>
#include <QTableView>
#include <QTreeView>
#include <algorithm>

#include "NavigatorModel.h"
#include "OperationModels.h"
#include "QUVIPLMComponent.h"
#include "sim/nav/NavObject.h"
#include "sim/nav/Occurrence.h"
#include "sim/plm/Component.h"

namespace plmgui {

namespace {

// Whole rows, each run of neighbours one range.
QItemSelection RowsOf(const QAbstractItemModel& model, std::vector<int> rows) {
  // Rows 5, 1, 2, 2 become 1, 2, 5 and then two ranges, 1 to 2 and 5 alone. The run search needs
  // them sorted and without duplicates.
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  QItemSelection selection;
  const int lastColumn = model.columnCount() - 1;
  for (std::size_t i = 0; i < rows.size();) {
    std::size_t end = i + 1;
    while (end < rows.size() && rows[end] == rows[end - 1] + 1) ++end;
    selection.select(model.index(rows[i], 0), model.index(rows[end - 1], lastColumn));
    i = end;
  }
  return selection;
}

// The current row stays: a new one would close the editor of a value that
// the user is committing.
void Select(QAbstractItemView& view, const std::vector<int>& rows) {
  // With no rows this clears the view's selection.
  view.selectionModel()->select(RowsOf(*view.model(), rows), QItemSelectionModel::ClearAndSelect);
  if (!rows.empty())
    view.scrollTo(view.model()->index(*std::min_element(rows.begin(), rows.end()), 0));
}

}  // namespace

plmsim::PairKey PairOf(const sim::Occurrence& occurrence) {
  sim::Component* instance = occurrence.Instance();
  // An instance without the interface gives the same pair as no instance: the reference and null.
  if (instance && !instance->Offers(IID_QUVIPLMComponent)) instance = nullptr;
  return {&occurrence.Reference(), instance};
}

std::vector<sim::Occurrence*> OccurrencesOf(const sim::Component& component) {
  std::vector<sim::Occurrence*> occurrences;
  // An instance's occurrences are found through its reference's nav object, so the search starts
  // there and then keeps those the instance makes.
  const sim::Component* reference = component.IsReference() ? &component : component.Of();
  sim::NavObject* object = reference ? reference->GetNavObject() : nullptr;
  if (!object) return occurrences;
  for (sim::Occurrence* occurrence : object->Occurrences())
    if (occurrence && (component.IsReference() || occurrence->Instance() == &component))
      occurrences.push_back(occurrence);
  return occurrences;
}

SelectionSync::SelectionSync(QTreeView& tree, NavigatorModel& navigator, QListView& pairs,
                             PairListModel& pairModel, QTableView& table,
                             AttributeTableModel& attributes, QObject* parent)
    : QObject(parent),
      _tree(tree),
      _navigator(navigator),
      _pairs(pairs),
      _pairModel(pairModel),
      _table(table),
      _attributes(attributes) {
  // The views need their models before this point: setModel gives a view a new selection model,
  // which these connections would not follow.
  connect(_tree.selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this] { FollowTree(); });
  connect(_pairs.selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this] { FromPairs(); });
  connect(_table.selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this] { FromTable(); });
}

void SelectionSync::FollowTree() {
  if (_busy) return;
  _busy = true;
  std::vector<int> pairRows;
  std::vector<int> componentRows;
  for (const sim::Occurrence* occurrence :
       _navigator.OccurrencesIn(_tree.selectionModel()->selection())) {
    const plmsim::PairKey pair = PairOf(*occurrence);
    if (const int at = _pairModel.RowOf(pair); at >= 0) pairRows.push_back(at);
    // Uses the occurrence's own instance, not the pair's, so one without the component interface
    // still finds its table row.
    for (const sim::Component* component :
         {pair.first, static_cast<const sim::Component*>(occurrence->Instance())})
      if (const int at = component ? _attributes.RowOf(component) : -1; at >= 0)
        componentRows.push_back(at);
  }
  Select(_pairs, pairRows);
  Select(_table, componentRows);
  _busy = false;
}

void SelectionSync::FromPairs() {
  if (_busy) return;
  std::vector<sim::Occurrence*> occurrences;
  for (const QModelIndex& row : _pairs.selectionModel()->selectedRows()) {
    // The reference's occurrences include those of its other instances: for Wheel / Wheel.1 the
    // ones made by Wheel.2 are dropped.
    const plmsim::PairKey& pair = _pairModel.PairAt(row.row());
    for (sim::Occurrence* occurrence : OccurrencesOf(*pair.first))
      if (PairOf(*occurrence) == pair) occurrences.push_back(occurrence);
  }
  SelectInTree(occurrences);
}

void SelectionSync::FromTable() {
  if (_busy) return;
  std::vector<sim::Occurrence*> occurrences;
  for (const QModelIndex& row : _table.selectionModel()->selectedRows()) {
    const std::vector<sim::Occurrence*> more = OccurrencesOf(*_attributes.ComponentAt(row.row()));
    occurrences.insert(occurrences.end(), more.begin(), more.end());
  }
  SelectInTree(occurrences);
}

void SelectionSync::SelectInTree(const std::vector<sim::Occurrence*>& occurrences) {
  _busy = true;
  QItemSelection selection;
  QModelIndex first;
  // For a row out of sight followed by two in sight, first moves from the hidden row to the second
  // one and stays there.
  bool firstInSight = false;
  for (sim::Occurrence* occurrence : occurrences) {
    const QModelIndex row = _navigator.IndexOf(occurrence);
    if (!row.isValid()) continue;
    selection.select(row, row.siblingAtColumn(_navigator.columnCount() - 1));
    bool inSight = true;
    for (QModelIndex father = row.parent(); inSight && father.isValid(); father = father.parent())
      inSight = _tree.isExpanded(father);
    // The first in sight, else the first of all.
    if (!first.isValid() || (inSight && !firstInSight)) {
      first = row;
      firstInSight = inSight;
    }
  }
  QItemSelectionModel& model = *_tree.selectionModel();
  // Occurrences without a row were skipped; if none has one, this clears the tree's selection and
  // the current row stays.
  model.select(selection, QItemSelectionModel::ClearAndSelect);
  if (first.isValid()) {
    // The view scrolls to a new current row, and QTreeView::scrollTo expands
    // the fathers of a row out of sight.
    const bool scrolls = _tree.hasAutoScroll();
    _tree.setAutoScroll(scrolls && firstInSight);
    // NoUpdate moves only the current row and keeps the selection of several rows just made.
    model.setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    _tree.setAutoScroll(scrolls);
  }
  _busy = false;
}

}  // namespace plmgui
