#include "WhyPane.h"

#include <QFontDatabase>
#include <QScrollBar>
#include <sstream>

#include "Explain.h"
#include "sim/nav/Occurrence.h"

namespace plmgui {

namespace {

// A root of 100,000 children lists each of them; the pane shows the first.
constexpr int kShownLines = 60;

}  // namespace

WhyPane::WhyPane(QWidget* parent) : QPlainTextEdit(parent) {
  setReadOnly(true);
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  setPlaceholderText(
      QStringLiteral("Select a row: why it is in the operation or not, as \"why PATH\" says."));
}

void WhyPane::Show(sim::Host* host, sim::Occurrence* occurrence,
                   const plmsim::PairHistory* history) {
  if (!host || !occurrence) {
    clear();
    return;
  }
  std::ostringstream text;
  plmsim::PrintWhy(*host, *occurrence, history, text);
  QStringList lines = QString::fromStdString(text.str()).split(QLatin1Char('\n'));
  if (!lines.isEmpty() && lines.constLast().isEmpty()) lines.removeLast();
  if (lines.size() > kShownLines) {
    const qsizetype more = lines.size() - kShownLines;
    lines.erase(lines.begin() + kShownLines, lines.end());
    lines << QStringLiteral("              ... and %1 more (children %2 lists them all)")
                 .arg(more)
                 .arg(QString::fromStdString(occurrence->Path()));
  }
  const int scrolled = verticalScrollBar()->value();
  setPlainText(lines.join(QLatin1Char('\n')));
  // The same row after a step: the pane stays where the user scrolled.
  verticalScrollBar()->setValue(scrolled);
}

}  // namespace plmgui
