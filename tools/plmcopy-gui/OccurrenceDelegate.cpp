/*
 * Adjusts the style option of a navigator row before it is painted. The base class fills it from
 * the model, then the text is greyed on rows out of the operation and the occurrence column gets
 * its icon.
 */
#include "OccurrenceDelegate.h"

#include "NavigatorModel.h"
#include "sim/nav/Occurrence.h"

namespace plmgui {

void OccurrenceDelegate::initStyleOption(QStyleOptionViewItem* option,
                                         const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  sim::Occurrence* occurrence = _model.OccurrenceAt(index);
  // An index with no occurrence keeps the plain look from the base class.
  if (!occurrence) return;
  // The held column says "op" for a pair in the operation.
  const bool out =
      index.siblingAtColumn(NavigatorModel::HeldColumn).data().toString() != QLatin1String("op");
  if (out)
    option->palette.setColor(QPalette::Text,
                             option->palette.color(QPalette::Disabled, QPalette::Text));
  if (index.column() != NavigatorModel::OccurrenceColumn) return;
  option->icon = _icons.Icon(KindOf(occurrence->Reference()), out);
  option->features |= QStyleOptionViewItem::HasDecoration;
  option->decorationSize = QSize(16, 16);
}

}  // namespace plmgui
