// Edits an operation attribute, a 16-bit value, with a spin box held to
// that range.
#ifndef PLMCOPY_GUI_VALUEDELEGATE_H
#define PLMCOPY_GUI_VALUEDELEGATE_H

#include <QPointer>
#include <QSpinBox>
#include <QStyledItemDelegate>

namespace plmgui {

class ValueDelegate final : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // The spin box of the edit in progress, or null.
  QSpinBox* OpenEditor() const { return _editor.data(); }

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override;
  void destroyEditor(QWidget* editor, const QModelIndex& index) const override;

 private:
  mutable QPointer<QSpinBox> _editor;
};

}  // namespace plmgui

#endif
