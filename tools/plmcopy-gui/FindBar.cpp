/*
 * Lays out a text field, two arrow buttons and a result label, and turns clicks and keys into
 * signals. The search itself is left to whoever receives them: the receiver reads Text() and
 * answers through ShowFound(), and that answer stays up until the text is next edited.
 */
#include "FindBar.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace plmgui {

FindBar::FindBar(QWidget* parent) : QWidget(parent) {
  _field = new QLineEdit;
  _field->setPlaceholderText(QStringLiteral("Find an id or alias, built or not (Ctrl+F)"));
  _field->setClearButtonEnabled(true);
  _field->installEventFilter(this);
  _previous = new QToolButton;
  _previous->setArrowType(Qt::UpArrow);
  _previous->setToolTip(QStringLiteral("Previous match (Shift+F3)"));
  _next = new QToolButton;
  _next->setArrowType(Qt::DownArrow);
  _next->setToolTip(QStringLiteral("Next match (F3): expands the rows on the way"));
  _found = new QLabel;
  _found->setMinimumWidth(1);
  // Ignored takes the label's text out of the width calculation, so a long result is cut off
  // instead of widening the window; the tooltip holds it in full.
  _found->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(_field, 3);
  layout->addWidget(_previous);
  layout->addWidget(_next);
  layout->addWidget(_found, 2);
  connect(_previous, &QToolButton::clicked, this, &FindBar::PreviousRequested);
  connect(_next, &QToolButton::clicked, this, &FindBar::NextRequested);
  // An edit makes the last result stale, so its message and the red background go at once.
  connect(_field, &QLineEdit::textChanged, this, [this] { ShowFound(QString(), true); });
}

QString FindBar::Text() const { return _field->text(); }

void FindBar::Focus() {
  _field->setFocus(Qt::ShortcutFocusReason);
  _field->selectAll();
}

void FindBar::ShowFound(const QString& what, bool found) {
  _found->setText(what);
  _found->setToolTip(what);
  // No match: the field says so in red, as a browser's find does.
  _field->setStyleSheet(found ? QString() : QStringLiteral("QLineEdit { background: #f8d0d0; }"));
}

QString FindBar::Found() const { return _found->text(); }

bool FindBar::eventFilter(QObject* watched, QEvent* event) {
  if (watched != _field || event->type() != QEvent::KeyPress)
    return QWidget::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  // Qt gives the main Enter key and the one on the keypad different codes.
  if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
    if (key->modifiers() & Qt::ShiftModifier)
      emit PreviousRequested();
    else
      emit NextRequested();
    // True ends the key here, so neither the field nor a parent widget acts on it too.
    return true;
  }
  if (key->key() == Qt::Key_Escape) {
    emit Left();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace plmgui
