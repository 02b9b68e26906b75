// The current operation as item models: its pairs in the operation's order,
// and a table of the attributes of each component that has any, one column
// per attribute name, in the order the operation keeps them. An edited
// attribute cell is not written here: the model asks for the host's set.
#ifndef PLMCOPY_GUI_OPERATIONMODELS_H
#define PLMCOPY_GUI_OPERATIONMODELS_H

#include <QAbstractListModel>
#include <QAbstractTableModel>
#include <QString>
#include <string>
#include <unordered_map>
#include <vector>

#include "StepReport.h"

namespace sim {
class Component;
class Host;
}  // namespace sim

namespace plmgui {

class PairListModel final : public QAbstractListModel {
  Q_OBJECT

 public:
  using QAbstractListModel::QAbstractListModel;
  // Reads the operation of the host again (borrowed; null: nothing).
  void Refresh(sim::Host* host);

  // The pair of a row, and the row of a pair (-1 for none).
  const plmsim::PairKey& PairAt(int row) const { return _keys[static_cast<std::size_t>(row)]; }
  int RowOf(const plmsim::PairKey& pair) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 private:
  std::vector<QString> _pairs;  // "Wheel / Wheel.1", "Bicycle / -"
  std::vector<plmsim::PairKey> _keys;
  std::unordered_map<plmsim::PairKey, int, plmsim::PairKeyHash> _rows;
};

class AttributeTableModel final : public QAbstractTableModel {
  Q_OBJECT

 public:
  using QAbstractTableModel::QAbstractTableModel;
  // Reads the operation of the host again (borrowed; null: nothing). Rows
  // and columns that stay the same keep their indexes, and an open editor.
  void Refresh(sim::Host* host);

  // The cell of the component's attribute, or invalid when the table has none.
  QModelIndex Cell(const std::string& componentId, const std::string& name) const;
  // The component of a row, and the row of a component (-1 for none).
  const sim::Component* ComponentAt(int row) const {
    return _components[static_cast<std::size_t>(row)];
  }
  int RowOf(const sim::Component* component) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // A 16-bit integer for an attribute cell emits SetRequested, unless the
  // cell holds it already; the table shows the new value once the host has
  // set it.
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

 signals:
  void SetRequested(const QString& componentId, const QString& name, short value);

 private:
  sim::Host* _host = nullptr;
  std::vector<const sim::Component*> _components;
  std::unordered_map<const sim::Component*, int> _rows;
  std::vector<std::string> _names;
};

}  // namespace plmgui

#endif
