// The window's status bar: the report line of the last step, the same text
// that plmcopy-sim prints after it ("changed: ..."), and a note of the
// warnings that loading the structure gave, which opens their list.
#ifndef PLMCOPY_GUI_STATUSLINE_H
#define PLMCOPY_GUI_STATUSLINE_H

#include <QStatusBar>

class QLabel;
class QToolButton;

namespace plmgui {

class StatusLine final : public QStatusBar {
  Q_OBJECT

 public:
  explicit StatusLine(QWidget* parent = nullptr);

  // The line in full, also as the tooltip where the bar cuts it.
  void ShowReport(const QString& line);
  QString Report() const;
  // No note for none.
  void ShowWarnings(int count);
  QToolButton& WarningsNote() { return *_warnings; }

 signals:
  void WarningsRequested();

 private:
  QLabel* _report = nullptr;
  QToolButton* _warnings = nullptr;
};

}  // namespace plmgui

#endif
