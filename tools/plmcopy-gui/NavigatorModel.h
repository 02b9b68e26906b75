// The copy navigator as an item model: one row per built occurrence, under
// its father, the roots at the top. Rows come lazily: an occurrence's
// children become rows when the host has built them, all in one batch, the
// first time the view or the window asks for them.
//
// Columns: the occurrence ("Wheel.1 (Wheel)"), whether the operation holds
// its pair and, where it does not, why ("removed", "folder: ...", as the
// simulator's tree says), whether the library redrew it in the last step, then one column
// per text name that the library has written into a navigator object.
#ifndef PLMCOPY_GUI_NAVIGATORMODEL_H
#define PLMCOPY_GUI_NAVIGATORMODEL_H

#include <QAbstractItemModel>
#include <QItemSelection>
#include <string>
#include <unordered_map>
#include <vector>

namespace sim {
class Host;
class Occurrence;
}  // namespace sim
namespace plmsim {
class PairHistory;
}

namespace plmgui {

class NavigatorModel final : public QAbstractItemModel {
  Q_OBJECT

 public:
  enum Column { OccurrenceColumn, HeldColumn, ReasonColumn, RedrawnColumn, FirstTextColumn };

  explicit NavigatorModel(QObject* parent = nullptr) : QAbstractItemModel(parent) {}

  // Shows the navigator of the host (borrowed; null: nothing).
  void SetHost(sim::Host* host);
  // The pairs that steps took out, which tells removed from refused
  // (borrowed; null: none known).
  void SetHistory(const plmsim::PairHistory* history) { _history = history; }

  // The occurrence of a row, or null.
  sim::Occurrence* OccurrenceAt(const QModelIndex& index) const;
  // Whether the occurrence's reference has no instances: its row never has
  // rows below it, and the view never shows it expanded.
  static bool IsLeaf(const sim::Occurrence& occurrence);
  // The row of a built occurrence, making the rows of its fathers' built
  // children on the way; invalid for no built occurrence of the host.
  QModelIndex IndexOf(sim::Occurrence* occurrence);
  // The row of an occurrence that has one already; invalid otherwise, and
  // no rows are made.
  QModelIndex MadeIndexOf(const sim::Occurrence* occurrence) const;
  // The occurrences of the rows that a selection of whole rows holds, each
  // once, in the order of its ranges, as QItemSelectionModel::selectedRows
  // gives their rows; without its test of every column of every row, which
  // a selection of 100,000 rows pays for in a tenth of a second.
  std::vector<sim::Occurrence*> OccurrencesIn(const QItemSelection& selection) const;

  // A step is a user's action: rows redrawn between its start and its end
  // are marked until the next step ends.
  void BeginStep();
  // Adds columns for new text names and tells the views that every row may
  // have changed.
  void EndStep();
  bool Redrawn(const sim::Occurrence& occurrence) const;
  const std::vector<std::string>& TextNames() const { return _textNames; }

  QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  bool hasChildren(const QModelIndex& parent = {}) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool canFetchMore(const QModelIndex& parent) const override;
  void fetchMore(const QModelIndex& parent) override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

 private:
  // What the model knows of an occurrence that has a row.
  struct Row {
    int number;         // among its father's rows, or among the roots
    int childRows = 0;  // rows made for its children so far
    int redrawsAtStepStart = 0;
  };

  const Row* RowOf(const sim::Occurrence* occurrence) const;
  // The children of father (null: the roots) that have no row yet.
  int MissingRows(sim::Occurrence* father) const;
  void MakeRows(sim::Occurrence* father, const QModelIndex& parent);
  void CollectTextNames(std::vector<std::string>& names) const;

  sim::Host* _host = nullptr;
  const plmsim::PairHistory* _history = nullptr;
  int _rootRows = 0;
  std::unordered_map<const sim::Occurrence*, Row> _rows;
  std::vector<std::string> _textNames;
  bool _inStep = false;
  bool _insertingRows = false;
};

}  // namespace plmgui

#endif
