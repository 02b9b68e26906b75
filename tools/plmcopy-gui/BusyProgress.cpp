#include "BusyProgress.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QProgressBar>
#include <QToolButton>
#include <algorithm>

namespace plmgui {

namespace {

// The least time between two rounds of events during a loop, and how many
// times longer than the last round's handling the next waits at least, so
// that painting a large view takes a small share of the loop's time.
constexpr qint64 kLeastInterval = 50;
constexpr qint64 kHandlingShare = 4;
constexpr int kBarSteps = 1000;
// The bar's width: at least this, and wider up to the widest for a long text.
constexpr int kNarrowestBar = 200;
constexpr int kWidestBar = 480;

}  // namespace

BusyCursor::BusyCursor(Qt::CursorShape shape) { QGuiApplication::setOverrideCursor(shape); }

BusyCursor::~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }

BusyProgress::BusyProgress(QWidget* parent)
    : QWidget(parent), _bar(new QProgressBar), _cancel(new QToolButton) {
  _bar->setRange(0, kBarSteps);
  _bar->setMinimumWidth(kNarrowestBar);
  _bar->setMaximumWidth(kNarrowestBar);
  _cancel->setText(QStringLiteral("Cancel"));
  _cancel->setToolTip(QStringLiteral("Stop after the current step (Escape)"));
  connect(_cancel, &QToolButton::clicked, this, [this] { Cancel(); });
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(_bar);
  layout->addWidget(_cancel);
  hide();
}

BusyProgress::Run::Run(BusyProgress& progress, const QString& what, double total)
    : _progress(progress), _total(std::max(total, 1.0)) {
  _progress._running = true;
  _progress._cancelled = false;
  _progress._closeAsked = false;
  _progress._interval = kLeastInterval;
  _progress._bar->setValue(0);
  _progress.SetFormat(what);
  _progress.show();
  qApp->installEventFilter(&_progress);
}

BusyProgress::Run::~Run() {
  qApp->removeEventFilter(&_progress);
  _progress.hide();
  _progress._running = false;
  if (_progress._closeAsked)
    QMetaObject::invokeMethod(_progress.window(), "close", Qt::QueuedConnection);
}

void BusyProgress::Run::Show(double done) {
  _progress._bar->setValue(static_cast<int>(std::min(done / _total, 1.0) * kBarSteps));
}

void BusyProgress::Run::SetWhat(const QString& what) { _progress.SetFormat(what); }

bool BusyProgress::Run::Advance(double done) {
  if (_progress._cancelled) return false;
  // At the first step, then when the interval is over.
  if (_handled && _progress._sinceHandled.elapsed() < _progress._interval) return true;
  Show(done);
  QElapsedTimer handling;
  handling.start();
  QCoreApplication::processEvents();
  _progress._interval = std::max(kLeastInterval, kHandlingShare * handling.elapsed());
  _progress._sinceHandled.start();
  _handled = true;
  return !_progress._cancelled;
}

void BusyProgress::SetFormat(const QString& what) {
  const QString format = what + QStringLiteral(": %p%");
  if (_bar->format() == format) return;
  _bar->setFormat(format);
  // The text at its widest, with room for the bar's frame on either side.
  const int text = _bar->fontMetrics().horizontalAdvance(what + QStringLiteral(": 100%"));
  const int width =
      std::clamp(text + 4 * _bar->fontMetrics().averageCharWidth(), kNarrowestBar, kWidestBar);
  _bar->setMinimumWidth(width);
  _bar->setMaximumWidth(width);
}

bool BusyProgress::IsInput(const QEvent& event) {
  switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
      return true;
    default:
      return false;
  }
}

bool BusyProgress::eventFilter(QObject* watched, QEvent* event) {
  // A shortcut goes to its action, which is no widget.
  if (event->type() == QEvent::Shortcut) return true;
  // Other input reaches a widget's window before the widget: what the
  // cancel button receives is told at the widget.
  if (!watched->isWidgetType()) return false;
  if (event->type() == QEvent::Close && watched == window()) {
    _closeAsked = true;
    Cancel();
    return true;
  }
  if (!IsInput(*event)) return false;
  if (event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    Cancel();
    return true;
  }
  const bool toCancel = watched == _cancel && event->type() != QEvent::KeyPress &&
                        event->type() != QEvent::KeyRelease;
  return !toCancel;
}

}  // namespace plmgui
