/*
 * Maps the occurrences that the host has built to rows of a Qt item model. The host's tree is the
 * data: _rows adds a row number, a count of child rows and a redraw count per occurrence, and an
 * index carries the occurrence's pointer. MakeRows is the one place that adds rows, reached from
 * SetHost, IndexOf and fetchMore; rows go when SetHost resets the model. An action on the host
 * belongs between BeginStep and EndStep, so that the highlight and the text columns follow it.
 */
#include "NavigatorModel.h"

#include <QBrush>
#include <QColor>
#include <unordered_set>

#include "Explain.h"
#include "HostState.h"
#include "sim/Host.h"
#include "sim/nav/NavObject.h"
#include "sim/nav/Navigator.h"
#include "sim/nav/Occurrence.h"
#include "sim/plm/Component.h"

namespace plmgui {

namespace {

// Treats the roots as the children of a null father, so the code that makes and counts rows needs
// no separate case for the top level.
sim::OccurrenceSpan ChildrenOf(sim::Host& host, sim::Occurrence* father) {
  return father ? father->Children() : sim::OccurrenceSpan(host.GetNavigator().Roots());
}

QString Text(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// The keys of _rows point into the old host, so they are dropped inside the reset. The new roots
// then arrive as an ordinary insertion, outside a step and so not highlighted, and EndStep adds
// the text columns.
void NavigatorModel::SetHost(sim::Host* host) {
  beginResetModel();
  _host = host;
  _rows.clear();
  _rootRows = 0;
  _textNames.clear();
  _inStep = false;
  endResetModel();
  if (_host) {
    MakeRows(nullptr, QModelIndex());
    EndStep();
  }
}

sim::Occurrence* NavigatorModel::OccurrenceAt(const QModelIndex& index) const {
  return index.isValid() ? static_cast<sim::Occurrence*>(index.internalPointer()) : nullptr;
}

// Asks the reference, not the built children: an occurrence that was never expanded has no
// children yet but is no leaf.
bool NavigatorModel::IsLeaf(const sim::Occurrence& occurrence) {
  return occurrence.Reference().Instances().empty();
}

const NavigatorModel::Row* NavigatorModel::RowOf(const sim::Occurrence* occurrence) const {
  auto found = _rows.find(occurrence);
  return found == _rows.end() ? nullptr : &found->second;
}

QModelIndex NavigatorModel::IndexOf(sim::Occurrence* occurrence) {
  if (!_host || !occurrence) return {};
  if (const Row* row = RowOf(occurrence)) return createIndex(row->number, 0, occurrence);
  // Make the missing rows from the top down: every father gets all its built
  // children at once.
  std::vector<sim::Occurrence*> chain;
  // Runs from the occurrence up to its root and is walked backwards below. With a row for Car
  // alone, asking for Wheel under Axle under Car makes Car's child rows first, then Axle's.
  for (sim::Occurrence* step = occurrence; step; step = step->Father()) chain.push_back(step);
  QModelIndex parent;
  sim::Occurrence* father = nullptr;
  for (auto step = chain.rbegin(); step != chain.rend(); ++step) {
    if (!RowOf(*step)) MakeRows(father, parent);
    const Row* row = RowOf(*step);
    if (!row) return {};  // not built, or not in this navigator
    parent = createIndex(row->number, 0, *step);
    father = *step;
  }
  return parent;
}

// Looks up the pointer's value without reading the occurrence behind it.
QModelIndex NavigatorModel::MadeIndexOf(const sim::Occurrence* occurrence) const {
  const Row* row = RowOf(occurrence);
  return row ? createIndex(row->number, 0, occurrence) : QModelIndex();
}

std::vector<sim::Occurrence*> NavigatorModel::OccurrencesIn(const QItemSelection& selection) const {
  std::vector<sim::Occurrence*> occurrences;
  // Ranges may overlap, or cover the same rows in other columns.
  std::unordered_set<const sim::Occurrence*> seen;
  for (const QItemSelectionRange& range : selection) {
    if (range.model() != this) continue;
    const QModelIndex parent = range.parent();
    for (int row = range.top(); row <= range.bottom(); ++row) {
      sim::Occurrence* occurrence = OccurrenceAt(index(row, 0, parent));
      // A single range cannot hold a row twice, so the set is skipped for the common case of one
      // large block.
      if (occurrence && (selection.size() == 1 || seen.insert(occurrence).second))
        occurrences.push_back(occurrence);
    }
  }
  return occurrences;
}

// A father without a row counts as having no child rows made; MakeRows turns such a father away.
int NavigatorModel::MissingRows(sim::Occurrence* father) const {
  if (!_host) return 0;
  const int made = father ? (RowOf(father) ? RowOf(father)->childRows : 0) : _rootRows;
  return static_cast<int>(ChildrenOf(*_host, father).size()) - made;
}

void NavigatorModel::MakeRows(sim::Occurrence* father, const QModelIndex& parent) {
  // A view that hears of the insertion may ask to fetch again before it ends.
  if (_insertingRows || (father && !RowOf(father))) return;
  const int missing = MissingRows(father);
  if (missing <= 0) return;
  const sim::OccurrenceSpan children = ChildrenOf(*_host, father);
  // Entries of an unordered map stay in place while others are added.
  int& made = father ? _rows.at(father).childRows : _rootRows;
  // Relies on the rows made so far being the first children in the host's order, with newly built
  // ones after them. With 2 rows made and 5 children built, rows 2 to 4 are inserted and made
  // becomes 5.
  const int first = made;
  const int last = static_cast<int>(children.size()) - 1;
  _insertingRows = true;
  beginInsertRows(parent, first, last);
  _rows.reserve(_rows.size() + static_cast<std::size_t>(missing));
  for (int number = first; number <= last; ++number) {
    sim::Occurrence* child = children[static_cast<std::size_t>(number)];
    // Every occurrence gets its row in the step that builds it: one that
    // gets it during a step was not there when the step began.
    _rows.emplace(child, Row{number, 0, _inStep ? 0 : child->Redraws()});
  }
  // The count must be right before endInsertRows, because views call rowCount() and index() while
  // they handle that signal.
  made = last + 1;
  endInsertRows();
  _insertingRows = false;
}

// Call before the host acts: the counts stored here are what Redrawn compares with afterwards.
void NavigatorModel::BeginStep() {
  for (auto& entry : _rows) entry.second.redrawsAtStepStart = entry.first->Redraws();
  _inStep = true;
}

// Compares for a difference, not an amount. A child with 2 redraws whose row is made during a step
// has 0 stored and counts as redrawn; made outside a step it has 2 stored and does not.
bool NavigatorModel::Redrawn(const sim::Occurrence& occurrence) const {
  const Row* row = RowOf(&occurrence);
  return row && occurrence.Redraws() != row->redrawsAtStepStart;
}

// Appends names in the order first met and leaves those already in the list where they are. The
// host must be set.
void NavigatorModel::CollectTextNames(std::vector<std::string>& names) const {
  for (sim::NavObject* object : _host->GetNavigator().Objects())
    for (const auto& value : object->Values()) {
      bool known = false;
      for (const std::string& name : names) known = known || name == value.first;
      if (!known) names.push_back(value.first);
    }
}

void NavigatorModel::EndStep() {
  _inStep = false;
  if (!_host) return;
  std::vector<std::string> names = _textNames;
  CollectTextNames(names);
  // The list began as a copy of _textNames, so known columns keep their places and new ones go to
  // the right. With 2 names known and 3 now, both first and last are column 6, as text columns
  // start at 4.
  if (names.size() > _textNames.size()) {
    const int first = FirstTextColumn + static_cast<int>(_textNames.size());
    beginInsertColumns(QModelIndex(), first, FirstTextColumn + static_cast<int>(names.size()) - 1);
    _textNames = std::move(names);
    endInsertColumns();
  }
  const int lastColumn = columnCount() - 1;
  if (_rootRows > 0) emit dataChanged(index(0, 0), index(_rootRows - 1, lastColumn));
  // A dataChanged range must lie under one parent, hence a signal per father. A slot must not make
  // rows meanwhile: adding to _rows can rehash it and invalidate this loop's iterator.
  for (const auto& entry : _rows) {
    if (entry.second.childRows == 0) continue;
    const QModelIndex parent =
        createIndex(entry.second.number, 0, const_cast<sim::Occurrence*>(entry.first));
    emit dataChanged(index(0, 0, parent), index(entry.second.childRows - 1, lastColumn, parent));
  }
}

QModelIndex NavigatorModel::index(int row, int column, const QModelIndex& parent) const {
  if (!_host || row < 0 || column < 0 || column >= columnCount() || parent.column() > 0) return {};
  sim::Occurrence* father = OccurrenceAt(parent);
  // Children that are built but have no row yet are out of range here, even though the host
  // already lists them.
  if (row >= rowCount(parent)) return {};
  return createIndex(row, column, ChildrenOf(*_host, father)[static_cast<std::size_t>(row)]);
}

QModelIndex NavigatorModel::parent(const QModelIndex& child) const {
  sim::Occurrence* occurrence = OccurrenceAt(child);
  sim::Occurrence* father = occurrence ? occurrence->Father() : nullptr;
  // A root has a null father, which is no key in _rows, so the result is the invalid index that Qt
  // expects for top-level rows.
  const Row* row = RowOf(father);
  return row ? createIndex(row->number, 0, father) : QModelIndex();
}

int NavigatorModel::rowCount(const QModelIndex& parent) const {
  if (!_host || parent.column() > 0) return 0;
  if (!parent.isValid()) return _rootRows;
  const Row* row = RowOf(OccurrenceAt(parent));
  return row ? row->childRows : 0;
}

int NavigatorModel::columnCount(const QModelIndex&) const {
  return FirstTextColumn + static_cast<int>(_textNames.size());
}

bool NavigatorModel::hasChildren(const QModelIndex& parent) const {
  if (!_host || parent.column() > 0) return false;
  if (!parent.isValid()) return _rootRows > 0;
  // A reference with instances has children, built or not: the view offers
  // to expand it, and the host builds them at the first expand.
  return !IsLeaf(*OccurrenceAt(parent));
}

Qt::ItemFlags NavigatorModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = QAbstractItemModel::flags(index);
  // The view then neither expands a leaf (Qt would record it expanded, and
  // tell of it as of any row) nor asks it for children while it lays out.
  const sim::Occurrence* occurrence = OccurrenceAt(index);
  if (occurrence && IsLeaf(*occurrence)) flags |= Qt::ItemNeverHasChildren;
  return flags;
}

bool NavigatorModel::canFetchMore(const QModelIndex& parent) const {
  // The roots are not fetched on demand: an invalid parent gives false, as SetHost makes their
  // rows.
  return !_insertingRows && parent.isValid() && MissingRows(OccurrenceAt(parent)) > 0;
}

void NavigatorModel::fetchMore(const QModelIndex& parent) {
  // Child rows hang under column 0, as parent() reports them, so a request from another column is
  // moved there.
  if (parent.isValid()) MakeRows(OccurrenceAt(parent), parent.siblingAtColumn(0));
}

QVariant NavigatorModel::data(const QModelIndex& index, int role) const {
  sim::Occurrence* occurrence = OccurrenceAt(index);
  if (!occurrence) return {};
  if (role == Qt::BackgroundRole)
    return Redrawn(*occurrence) ? QVariant(QBrush(QColor(255, 236, 160))) : QVariant();
  if (role != Qt::DisplayRole) return {};
  switch (index.column()) {
    case OccurrenceColumn:
      return Text(plmsim::OccurrenceName(*occurrence));
    case HeldColumn:
      return plmsim::Held(*_host, *occurrence) ? QStringLiteral("op") : QStringLiteral("--");
    case ReasonColumn:
      return Text(plmsim::OutReason(*_host, *occurrence, _history));
    case RedrawnColumn:
      return Redrawn(*occurrence) ? QStringLiteral("redrawn") : QString();
    default: {
      // Column 5 gives name 1. The text belongs to the reference's navigator object, so
      // occurrences of one reference show the same text; without an object or a value the cell is
      // empty.
      const std::size_t name = static_cast<std::size_t>(index.column() - FirstTextColumn);
      const sim::NavObject* object = occurrence->Reference().GetNavObject();
      const std::optional<std::string> value =
          object ? object->Value(_textNames[name]) : std::nullopt;
      return value ? Text(*value) : QString();
    }
  }
}

QVariant NavigatorModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  switch (section) {
    case OccurrenceColumn:
      return QStringLiteral("occurrence");
    case HeldColumn:
      return QStringLiteral("operation");
    case ReasonColumn:
      return QStringLiteral("why out");
    case RedrawnColumn:
      return QStringLiteral("last step");
    default:
      if (section < columnCount())
        return Text(_textNames[static_cast<std::size_t>(section - FirstTextColumn)]);
      return {};
  }
}

}  // namespace plmgui
