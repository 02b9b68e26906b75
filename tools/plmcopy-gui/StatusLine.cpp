/*
 * Keeps two widgets in the bar: a label that takes the spare width for the report, and a button at
 * the right end that stays hidden until there are warnings to count and passes its click on as a
 * signal.
 */
#include "StatusLine.h"

#include <QLabel>
#include <QStyle>
#include <QToolButton>

namespace plmgui {

StatusLine::StatusLine(QWidget* parent) : QStatusBar(parent) {
  _report = new QLabel;
  // A long line is cut, not the window widened.
  _report->setMinimumWidth(1);
  // Ignored drops the text's own width from the layout, so the stretch given below decides how
  // wide the label gets.
  _report->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  _report->setTextInteractionFlags(Qt::TextSelectableByMouse);
  addWidget(_report, 1);
  _warnings = new QToolButton;
  _warnings->setAutoRaise(true);
  _warnings->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  _warnings->setIcon(style()->standardIcon(QStyle::SP_MessageBoxWarning));
  _warnings->setToolTip(QStringLiteral("The warnings of loading the structure"));
  _warnings->hide();
  connect(_warnings, &QToolButton::clicked, this, &StatusLine::WarningsRequested);
  addPermanentWidget(_warnings);
}

void StatusLine::ShowReport(const QString& line) {
  _report->setText(line);
  _report->setToolTip(line);
}

QString StatusLine::Report() const { return _report->text(); }

void StatusLine::ShowWarnings(int count) {
  // Zero hides the button again, so a later load without warnings clears the note of an earlier
  // one.
  _warnings->setVisible(count > 0);
  _warnings->setText(count == 1 ? QStringLiteral("1 load warning")
                                : QStringLiteral("%1 load warnings").arg(count));
}

}  // namespace plmgui
