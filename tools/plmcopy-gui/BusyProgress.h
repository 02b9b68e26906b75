// What the window shows while it works. A step holds the window until it
// returns: a busy cursor says so. A loop of the window's own (expand all,
// collapse all, a file's load) shows its progress in the status bar and lets
// the window paint from time to time; the user may cancel it between two of
// its steps, by Escape or the cancel button, and nothing else that the user
// does reaches the window until it ends.
//
//   BusyProgress::Run run(progress, QStringLiteral("Expanding"), total);
//   for (...) {
//     ... one notification ...
//     if (!run.Advance(done)) break;  // cancelled
//   }
#ifndef PLMCOPY_GUI_BUSYPROGRESS_H
#define PLMCOPY_GUI_BUSYPROGRESS_H

#include <QElapsedTimer>
#include <QString>
#include <QWidget>

class QProgressBar;
class QToolButton;

namespace plmgui {

// Shows the busy cursor while it lives.
class BusyCursor {
 public:
  explicit BusyCursor(Qt::CursorShape shape = Qt::WaitCursor);
  ~BusyCursor();
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

class BusyProgress final : public QWidget {
  Q_OBJECT

 public:
  explicit BusyProgress(QWidget* parent = nullptr);

  // One loop: the bar and its cancel button shown while it lives, the
  // cursor busy, the user's input held off but for the cancel.
  class Run {
   public:
    // total: the steps that the loop expects to take (at least 1).
    Run(BusyProgress& progress, const QString& what, double total);
    ~Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    // The loop has taken done steps. Now and then, the bar shows it and the
    // window handles what has come (a paint, the cancel); false once the
    // user has cancelled.
    bool Advance(double done);
    // The bar shows done now, without handling events.
    void Show(double done);
    // What the bar says that the loop does.
    void SetWhat(const QString& what);

   private:
    BusyProgress& _progress;
    BusyCursor _cursor{Qt::BusyCursor};
    double _total;
    bool _handled = false;  // events handled once at least
  };

  bool Running() const { return _running; }
  // The loop stops at its next step.
  void Cancel() { _cancelled = true; }

  QProgressBar& Bar() { return *_bar; }
  QToolButton& CancelButton() { return *_cancel; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Whether the event is the user's input, which waits out a loop.
  static bool IsInput(const QEvent& event);
  // Shows the bar's text, the bar widened to hold it on one line.
  void SetFormat(const QString& what);

  QProgressBar* _bar;
  QToolButton* _cancel;
  bool _running = false;
  bool _cancelled = false;
  // A close of the window during a loop cancels it, and closes afterwards.
  bool _closeAsked = false;
  QElapsedTimer _sinceHandled;
  qint64 _interval = 0;  // milliseconds between two rounds of events
};

}  // namespace plmgui

#endif
