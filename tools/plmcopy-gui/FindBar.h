// The find box above the navigator: a text to find among the ids and
// aliases of the whole structure, next and previous, and what the last
// search found. Enter finds the next match, Shift+Enter the previous one,
// Escape hands the keys back to the tree. Typing finds nothing yet: going
// to a match may expand rows, and each expand is a step of the copy command.
#ifndef PLMCOPY_GUI_FINDBAR_H
#define PLMCOPY_GUI_FINDBAR_H

#include <QWidget>

class QLabel;
class QLineEdit;
class QToolButton;

namespace plmgui {

class FindBar final : public QWidget {
  Q_OBJECT

 public:
  explicit FindBar(QWidget* parent = nullptr);

  QString Text() const;
  QLineEdit& Field() { return *_field; }
  // Puts the keys in the field, its text selected.
  void Focus();
  // What the last search found, a match or none.
  void ShowFound(const QString& what, bool found);
  QString Found() const;

 signals:
  void NextRequested();
  void PreviousRequested();
  void Left();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLineEdit* _field = nullptr;
  QToolButton* _previous = nullptr;
  QToolButton* _next = nullptr;
  QLabel* _found = nullptr;
};

}  // namespace plmgui

#endif
