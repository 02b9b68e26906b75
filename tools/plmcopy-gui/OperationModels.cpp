/*
 * Copies the operation's pairs and attribute names into flat rows and columns that Qt's views read
 * by index, with a map from pair or component back to its row. The pair list resets on every
 * Refresh; the attribute table resets only when its rows, columns or host change. Attribute values
 * are not copied but read from the host on demand, so an edit goes out as SetRequested and comes
 * back through the host.
 */
#include "OperationModels.h"

#include <limits>

#include "sim/Host.h"
#include "sim/plm/Component.h"
#include "sim/plm/Operation.h"
#include "sim/plm/Plm.h"

namespace plmgui {

void PairListModel::Refresh(sim::Host* host) {
  beginResetModel();
  _pairs.clear();
  _keys.clear();
  _rows.clear();
  if (host) {
    const std::vector<sim::Operation::Pair> pairs = host->GetPlm().GetOperation().Pairs();
    _pairs.reserve(pairs.size());
    _keys.reserve(pairs.size());
    _rows.reserve(pairs.size());
    for (const sim::Operation::Pair& pair : pairs) {
      _pairs.push_back(QString::fromStdString(pair.reference->Id() + " / " +
                                              (pair.instance ? pair.instance->Id() : "-")));
      // Takes the row number before the key is added, so the first pair gets 0. Were a pair to
      // come twice, emplace would keep its first row.
      _rows.emplace(plmsim::PairKey(pair.reference, pair.instance), static_cast<int>(_keys.size()));
      _keys.emplace_back(pair.reference, pair.instance);
    }
  }
  endResetModel();
}

int PairListModel::RowOf(const plmsim::PairKey& pair) const {
  const auto found = _rows.find(pair);
  return found == _rows.end() ? -1 : found->second;
}

int PairListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(_pairs.size());
}

QVariant PairListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || role != Qt::DisplayRole) return {};
  return _pairs[static_cast<std::size_t>(index.row())];
}

void AttributeTableModel::Refresh(sim::Host* host) {
  std::vector<const sim::Component*> components;
  std::vector<std::string> names;
  if (host) {
    const sim::Operation& operation = host->GetPlm().GetOperation();
    for (const sim::Component* component : host->GetPlm().Components()) {
      const auto& attributes = operation.Attributes(*component);
      if (attributes.empty()) continue;
      components.push_back(component);
      for (const sim::Operation::Attribute& attribute : attributes) {
        // Names become columns in the order first met: components with x, y and then y, z give x,
        // y, z as columns 1 to 3.
        bool known = false;
        for (const std::string& name : names) known = known || name == attribute.name;
        if (!known) names.push_back(attribute.name);
      }
    }
  }
  // Components are compared by address. With the same rows and columns it is enough to announce
  // the value cells, from column 1 on; an empty table has no cell to announce.
  if (host == _host && components == _components && names == _names) {
    if (!_components.empty())
      emit dataChanged(index(0, 1), index(rowCount() - 1, columnCount() - 1));
    return;
  }
  beginResetModel();
  // A null host comes with no components, so the cell methods may use _host without a check.
  _host = host;
  _components = std::move(components);
  _names = std::move(names);
  _rows.clear();
  for (std::size_t row = 0; row < _components.size(); ++row)
    _rows.emplace(_components[row], static_cast<int>(row));
  endResetModel();
}

int AttributeTableModel::RowOf(const sim::Component* component) const {
  const auto found = _rows.find(component);
  return found == _rows.end() ? -1 : found->second;
}

QModelIndex AttributeTableModel::Cell(const std::string& componentId,
                                      const std::string& name) const {
  for (std::size_t row = 0; row < _components.size(); ++row) {
    if (_components[row]->Id() != componentId) continue;
    // Column 0 is the component's id, so name 0 sits in column 1.
    for (std::size_t column = 0; column < _names.size(); ++column)
      if (_names[column] == name) return index(static_cast<int>(row), static_cast<int>(column) + 1);
  }
  return {};
}

int AttributeTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(_components.size());
}

int AttributeTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : 1 + static_cast<int>(_names.size());
}

QVariant AttributeTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
  const sim::Component& component = *_components[static_cast<std::size_t>(index.row())];
  if (index.column() == 0) return QString::fromStdString(component.Id());
  // A cell whose component lacks the attribute shows blank, but an editor gets 0 so that it starts
  // from a number.
  short value = 0;
  if (!_host->GetPlm().GetOperation().Value(
          component, _names[static_cast<std::size_t>(index.column() - 1)], value))
    return role == Qt::EditRole ? QVariant(0) : QVariant();
  return static_cast<int>(value);
}

QVariant AttributeTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Vertical) return section + 1;
  if (section == 0) return QStringLiteral("component");
  return QString::fromStdString(_names[static_cast<std::size_t>(section - 1)]);
}

Qt::ItemFlags AttributeTableModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = QAbstractTableModel::flags(index);
  if (index.isValid() && index.column() > 0) flags |= Qt::ItemIsEditable;
  return flags;
}

bool AttributeTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || index.column() == 0 || role != Qt::EditRole) return false;
  bool isNumber = false;
  // Checked as int before the cast: 40000 is refused here, where a cast to short would turn it
  // into -25536.
  const int number = value.toInt(&isNumber);
  if (!isNumber || number < std::numeric_limits<short>::min() ||
      number > std::numeric_limits<short>::max())
    return false;
  const sim::Component& component = *_components[static_cast<std::size_t>(index.row())];
  const std::string& name = _names[static_cast<std::size_t>(index.column() - 1)];
  // Only a value that is held can match: a cell without the attribute asks for a set even for 0.
  short held = 0;
  // An edit that changes nothing is no set: no modification event.
  if (_host->GetPlm().GetOperation().Value(component, name, held) && held == number) return true;
  // The strings are copies, so a slot that refreshes this model at once may replace _names; the
  // reference name must not be used after the emit.
  emit SetRequested(QString::fromStdString(component.Id()), QString::fromStdString(name),
                    static_cast<short>(number));
  return true;
}

}  // namespace plmgui
