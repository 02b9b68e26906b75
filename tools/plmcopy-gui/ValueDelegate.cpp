/*
 * Puts a spin box limited to the range of a short into a cell, fills it through the edit role and
 * writes it back the same way. The open editor is remembered from its creation until its
 * destruction.
 */
#include "ValueDelegate.h"

#include <limits>

namespace plmgui {

QWidget* ValueDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                     const QModelIndex&) const {
  auto* spinBox = new QSpinBox(parent);
  spinBox->setRange(std::numeric_limits<short>::min(), std::numeric_limits<short>::max());
  spinBox->setFrame(false);
  _editor = spinBox;
  return spinBox;
}

void ValueDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  static_cast<QSpinBox*>(editor)->setValue(index.data(Qt::EditRole).toInt());
}

void ValueDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                 const QModelIndex& index) const {
  auto* spinBox = static_cast<QSpinBox*>(editor);
  // Text still being typed becomes the value first; value() alone could give the number from
  // before it.
  spinBox->interpretText();
  model->setData(index, spinBox->value(), Qt::EditRole);
}

void ValueDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
  // Deleted later: an editor that is going is no longer the open one.
  if (editor == _editor.data()) _editor = nullptr;
  QStyledItemDelegate::destroyEditor(editor, index);
}

}  // namespace plmgui
