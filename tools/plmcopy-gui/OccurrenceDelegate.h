// Paints the navigator's rows: the occurrence column with the icon of its
// kind, faded with a red bar where the operation does not hold the row's
// pair, whose text is then greyed too.
#ifndef PLMCOPY_GUI_OCCURRENCEDELEGATE_H
#define PLMCOPY_GUI_OCCURRENCEDELEGATE_H

#include <QStyledItemDelegate>

#include "OccurrenceIcons.h"

namespace plmgui {

class NavigatorModel;

class OccurrenceDelegate final : public QStyledItemDelegate {
  Q_OBJECT

 public:
  OccurrenceDelegate(NavigatorModel& model, QObject* parent)
      : QStyledItemDelegate(parent), _model(model) {}

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

 private:
  NavigatorModel& _model;
  OccurrenceIcons _icons;
};

}  // namespace plmgui

#endif
