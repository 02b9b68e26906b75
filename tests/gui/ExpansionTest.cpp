// Expand all, collapse all and re-expand in the copy window, each against
// the simulator's session doing the same steps one by one: the host calls
// of the step (the journal, with what the view answered the library) and
// the whole state afterwards (the dump, with its counters) are the same.
// And the loop's cancel: Escape or the cancel button stop it between two
// notifications, while any other input waits; the busy cursor; and the
// rows of a selection removed once each, however its ranges lie.
//
// One host is current at a time: each test takes the window's outcome,
// closes the window, then plays the simulator.
#include "ExpansionTest.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "BusyProgress.h"
#include "CopyWindow.h"
#include "HostState.h"
#include "Interpreter.h"
#include "NavigatorModel.h"
#include "Printers.h"
#include "ScriptPlayer.h"
#include "Simulation.h"
#include "StructureSource.h"
#include "WindowUnderTest.h"
#include "sim/Host.h"
#include "sim/nav/Occurrence.h"
#include "sim/nav/ProductStructure.h"
#include "sim/plm/Component.h"
#include "sim/plm/Operation.h"
#include "sim/plm/Plm.h"
#include "structure/StructureWriter.h"

namespace {

QStringList JournalOf(sim::Host& host) {
  QStringList lines;
  for (const std::string& line : host.GetJournal().Lines()) lines << QString::fromStdString(line);
  return lines;
}

QString DumpOf(sim::Host& host) {
  std::ostringstream dump;
  plmsim::PrintDump(host, dump);
  return QString::fromStdString(dump.str());
}

bool HasChildren(const sim::Occurrence& occurrence) {
  return !occurrence.Reference().Instances().empty();
}

// The simulator's session alone on a structure, driven by its commands.
class Simulator {
 public:
  explicit Simulator(const sim::ProductStructure& structure) : _simulation(structure) {}

  sim::Host& Host() { return _simulation.GetHost(); }
  void Run(const std::string& line) {
    std::string error;
    QVERIFY2(_interpreter.Run(line, error) == plmsim::Interpreter::Outcome::Done, error.c_str());
  }
  void Run(const QStringList& lines) {
    for (const QString& line : lines) Run(line.toStdString());
  }
  // A user's expand of each node with children in turn, parent first, but
  // for those shown expanded already.
  void ExpandEach(sim::Occurrence& node) {
    if (!HasChildren(node)) return;
    if (!plmsim::Expanded(Host(), node)) Run("expand " + node.Path());
    for (sim::Occurrence* child : node.Children()) ExpandEach(*child);
  }
  // A user's collapse of each node shown expanded, children first.
  void CollapseEach(sim::Occurrence& node) {
    for (sim::Occurrence* child : node.Children()) CollapseEach(*child);
    if (plmsim::Expanded(Host(), node)) Run("collapse " + node.Path());
  }
  void StartJournal() {
    Host().GetJournal().Enable();
    Host().GetJournal().Clear();
  }
  Outcome Take() {
    Outcome outcome{JournalOf(Host()), DumpOf(Host())};
    const std::vector<std::string> reports = _simulation.Finish();
    if (!reports.empty()) outcome.dump = QString::fromStdString("audit: " + reports.front());
    return outcome;
  }

 private:
  plmsim::Simulation _simulation;
  std::ostringstream _out;
  plmsim::Interpreter _interpreter{_simulation.GetHost(), _out};
};

// The structure of the file at path; the built-in sample for an empty one.
sim::ProductStructure Loaded(const std::string& path = "") {
  sim::ProductStructure structure;
  std::string error;
  if (!plmsim::LoadStructure(path, structure, error)) qFatal("%s", error.c_str());
  return structure;
}

// The simulator's session alone on the structure: the commands before, then
// the steps with its journal on; the same host calls and the same state as
// the window's.
void SameAsSimulator(const Outcome& window, const sim::ProductStructure& structure,
                     const QStringList& before, const std::function<void(Simulator&)>& steps) {
  Simulator simulator(structure);
  simulator.Run(before);
  simulator.StartJournal();
  steps(simulator);
  const Outcome alone = simulator.Take();
  QCOMPARE(window.journal, alone.journal);
  QCOMPARE(window.dump, alone.dump);
}

}  // namespace

sim::Host& ExpansionTest::Host() { return *_window->GetHost(); }
QTreeView& ExpansionTest::View() { return _window->NavigatorView(); }
QModelIndex ExpansionTest::Row(const std::string& path) {
  return _window->Navigator().IndexOf(Host().Find(path));
}
int ExpansionTest::Updates() { return Host().GetPlm().GetOperation().Updates(); }

void ExpansionTest::init() { QVERIFY(StartWindow(_window, _testers, _errors, "")); }

void ExpansionTest::cleanup() {
  if (_window) QVERIFY(StopWindow(_window, _testers).empty());
}

void ExpansionTest::Play(const QStringList& lines) {
  std::ostringstream out;
  plmgui::ScriptPlayer player(*_window, out, true);
  std::istringstream script(lines.join(QLatin1Char('\n')).toStdString());
  std::string error;
  QVERIFY2(player.Play(script, "steps", error), error.c_str());
}

void ExpansionTest::StartJournal() {
  _window->JournalAction().setChecked(true);
  Host().GetJournal().Clear();
}

void ExpansionTest::StartAt(const std::string& path) {
  View().setFocus();
  View().setCurrentIndex(Row(path));
  StartJournal();
}

QStringList ExpansionTest::NotShownExpandedAll(const std::string& top) {
  QStringList wrong;
  std::vector<sim::Occurrence*> pending{Host().Find(top)};
  while (!pending.empty()) {
    sim::Occurrence* node = pending.back();
    pending.pop_back();
    const QModelIndex row = _window->Navigator().IndexOf(node);
    if (!row.isValid() || View().isExpanded(row) != HasChildren(*node))
      wrong << QString::fromStdString(node->Path());
    for (sim::Occurrence* child : node->Children()) pending.push_back(child);
  }
  return wrong;
}

Outcome ExpansionTest::Take() {
  Outcome outcome{JournalOf(Host()), DumpOf(Host())};
  if (!StopWindow(_window, _testers).empty()) outcome.dump = QStringLiteral("audit failed");
  return outcome;
}

void ExpansionTest::expandAllIsEachNodesExpandInTurn_data() {
  QTest::addColumn<QStringList>("before");
  QTest::addColumn<QString>("top");
  QTest::addColumn<int>("keyModifiers");
  QTest::addColumn<int>("notifications");
  // 15 of the sample's 45 occurrences have children; the others are leaves.
  QTest::newRow("the root, not expanded")
      << QStringList{} << "CargoBike" << int{Qt::NoModifier} << 15;
  // As most keyboards type it, which a shortcut of "*" need not match.
  QTest::newRow("with Shift") << QStringList{} << "CargoBike" << int{Qt::ShiftModifier} << 15;
  QTest::newRow("the keypad's key")
      << QStringList{} << "CargoBike" << int{Qt::KeypadModifier} << 15;
  // FrontWheel.1 stays expanded, hidden, when its father is collapsed.
  QTest::newRow("partly expanded")
      << QStringList{"expand CargoBike", "expand CargoBike/FrontWheel.1", "collapse CargoBike"}
      << "CargoBike" << int{Qt::NoModifier} << 14;
  QTest::newRow("a node below the root")
      << QStringList{"expand CargoBike"} << "CargoBike/Seat.1" << int{Qt::NoModifier} << 3;
  QTest::newRow("a leaf") << QStringList{"expand CargoBike", "expand CargoBike/Frame.1"}
                          << "CargoBike/Frame.1/TopTube.1" << int{Qt::NoModifier} << 0;
}

void ExpansionTest::expandAllIsEachNodesExpandInTurn() {
  QFETCH(QStringList, before);
  QFETCH(QString, top);
  QFETCH(int, keyModifiers);
  QFETCH(int, notifications);
  Play(before);
  StartAt(top.toStdString());
  const int updates = Updates();
  QTest::keyClick(&View(), Qt::Key_Asterisk, Qt::KeyboardModifiers(keyModifiers));
  QCOMPARE(Updates() - updates, notifications);
  QCOMPARE(NotShownExpandedAll(top.toStdString()), QStringList{});
  QVERIFY(_window->Progress().isHidden());
  QVERIFY(!QGuiApplication::overrideCursor());
  SameAsSimulator(Take(), Loaded(), before, [&](Simulator& simulator) {
    simulator.ExpandEach(*simulator.Host().Find(top.toStdString()));
  });
}

void ExpansionTest::collapseAllIsEachNodesCollapseChildrenFirst_data() {
  QTest::addColumn<QStringList>("before");
  QTest::addColumn<QString>("top");
  QTest::addColumn<QStringList>("collapsed");
  QTest::newRow("all expanded") << QStringList{"expand CargoBike", "expand CargoBike/FrontWheel.1",
                                               "expand CargoBike/FrontWheel.1/Hub.1",
                                               "expand CargoBike/Seat.1"}
                                << "CargoBike"
                                << QStringList{"CargoBike/FrontWheel.1/Hub.1",
                                               "CargoBike/FrontWheel.1", "CargoBike/Seat.1",
                                               "CargoBike"};
  QTest::newRow("hidden ones") << QStringList{"expand CargoBike", "expand CargoBike/FrontWheel.1",
                                              "expand CargoBike/FrontWheel.1/Hub.1",
                                              "collapse CargoBike/FrontWheel.1"}
                               << "CargoBike/FrontWheel.1"
                               << QStringList{"CargoBike/FrontWheel.1/Hub.1"};
  QTest::newRow("nothing expanded")
      << QStringList{"expand CargoBike", "collapse CargoBike"} << "CargoBike" << QStringList{};
}

void ExpansionTest::collapseAllIsEachNodesCollapseChildrenFirst() {
  QFETCH(QStringList, before);
  QFETCH(QString, top);
  QFETCH(QStringList, collapsed);
  Play(before);
  StartAt(top.toStdString());
  QSignalSpy spy(&View(), &QTreeView::collapsed);
  QTest::keyClick(&View(), Qt::Key_Left, Qt::ShiftModifier);
  QStringList order;
  for (const QList<QVariant>& signal : spy)
    order << QString::fromStdString(
        _window->Navigator().OccurrenceAt(signal.at(0).value<QModelIndex>())->Path());
  QCOMPARE(order, collapsed);
  // Nothing below is shown expanded: a re-expand shows one level.
  for (const QString& path : collapsed) QVERIFY(!View().isExpanded(Row(path.toStdString())));
  SameAsSimulator(Take(), Loaded(), before, [&](Simulator& simulator) {
    simulator.CollapseEach(*simulator.Host().Find(top.toStdString()));
  });
}

// The library's redraw shows each child expanded and collapses it again:
// the view, which shows the children collapsed, hears nothing of it.
void ExpansionTest::aReexpandLeavesTheViewAlone() {
  sim::Structure wide;
  std::vector<std::pair<std::string, std::string>> children;
  children.reserve(40);
  for (int i = 0; i < 40; ++i)
    children.emplace_back("P" + std::to_string(i) + ".1", "P" + std::to_string(i));
  wide.Reference("Root", children);
  for (const auto& child : children) wide.Reference(child.second);
  wide.Root("Root", "Main");
  QTemporaryDir folder;
  const std::string path = folder.filePath(QStringLiteral("wide.json")).toStdString();
  std::string error;
  QVERIFY2(structure::WriteStructureFile(wide, path, error), error.c_str());
  QVERIFY(StopWindow(_window, _testers).empty());
  QVERIFY(StartWindow(_window, _testers, _errors, path));
  View().expand(Row("Root"));
  View().collapse(Row("Root"));
  StartJournal();
  QSignalSpy expanded(&View(), &QTreeView::expanded);
  QSignalSpy collapsed(&View(), &QTreeView::collapsed);
  View().expand(Row("Root"));
  QCOMPARE(expanded.count(), 1);  // the user's
  QCOMPARE(collapsed.count(), 0);
  const Outcome window = Take();
  QCOMPARE(window.journal.filter(QStringLiteral("TreeView(Copy).Collapse(")).size(), 40);
  // Each child was asked and answered collapsed.
  QCOMPARE(window.journal.filter(QStringLiteral(".IsExpanded(Occ(Root/P"))
               .filter(QStringLiteral(") -> 0"))
               .size(),
           40);
  SameAsSimulator(window, wide, {"expand Root", "collapse Root"},
                  [](Simulator& simulator) { simulator.Run("expand Root"); });
}

void ExpansionTest::aCancelStopsBetweenTwoNotifications_data() {
  QTest::addColumn<bool>("escape");  // else the cancel button
  QTest::newRow("Escape") << true;
  QTest::newRow("the cancel button") << false;
}

// The user's cancel is handled when the loop first lets the window handle
// events, after its first notification: that one stands, no other follows.
void ExpansionTest::aCancelStopsBetweenTwoNotifications() {
  QFETCH(bool, escape);
  QSignalSpy shown(&_window->Progress().Bar(), &QProgressBar::valueChanged);
  if (escape)
    QCoreApplication::postEvent(&View(),
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
  else
    QMetaObject::invokeMethod(&_window->Progress().CancelButton(), "click", Qt::QueuedConnection);
  _window->ExpandAll(Row("CargoBike"));
  QCOMPARE(Updates(), 1);
  QVERIFY(View().isExpanded(Row("CargoBike")));
  QVERIFY(!View().isExpanded(Row("CargoBike/Frame.1")));
  QVERIFY(_window->Progress().isHidden());
  QVERIFY(!QGuiApplication::overrideCursor());
  QVERIFY(!shown.isEmpty());
  // One notification of fifteen.
  QCOMPARE(shown.last().at(0).toInt(), _window->Progress().Bar().maximum() / 15);
  const Outcome window = Take();

  Simulator simulator(Loaded());
  simulator.Run("expand CargoBike");
  QCOMPARE(window.dump, simulator.Take().dump);
}

// A key that would collapse the row, pressed during the loop, must not
// start a step of its own inside it: it is dropped.
void ExpansionTest::otherInputWaitsForTheLoop() {
  View().setFocus();
  View().setCurrentIndex(Row("CargoBike"));
  QCoreApplication::postEvent(&View(),
                              new QKeyEvent(QEvent::KeyPress, Qt::Key_Minus, Qt::NoModifier));
  StartJournal();
  _window->ExpandAllAction().trigger();
  QCOMPARE(Updates(), 15);
  QVERIFY(View().isExpanded(Row("CargoBike")));
  QCOMPARE(JournalOf(Host()).filter(QStringLiteral("TreeNotification.GetOperation() -> 0")),
           QStringList{});
  // Afterwards the same key does what it does.
  QTest::keyClick(&View(), Qt::Key_Minus);
  QVERIFY(!View().isExpanded(Row("CargoBike")));
}

void ExpansionTest::closingTheWindowStopsTheLoopThenCloses() {
  QCoreApplication::postEvent(_window.get(), new QCloseEvent);
  _window->ExpandAll(Row("CargoBike"));
  QCOMPARE(Updates(), 1);
  QVERIFY(_window->isVisible());
  QTRY_VERIFY(!_window->isVisible());
  QVERIFY(_window->TracePane().toPlainText().contains(
      QStringLiteral("QUVPLMCopyRLKNavManager DESTRUCTOR")));
}

// The cursor during a load, a step and a loop, read where each makes rows.
void ExpansionTest::theCursorIsBusyWhileTheWindowWorks() {
  QList<Qt::CursorShape> shapes;
  const auto record = [&shapes] {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    shapes << (cursor ? cursor->shape() : Qt::ArrowCursor);
  };
  const QObject listening;  // the connections end with the test
  connect(&_window->Navigator(), &QAbstractItemModel::modelReset, &listening, record);
  connect(&_window->Navigator(), &QAbstractItemModel::rowsInserted, &listening, record);
  QVERIFY(_window->Open(""));
  View().expand(Row("CargoBike"));
  // The models reset of the structure shown before and of this one, the
  // roots' rows, the children's.
  QCOMPARE(shapes, QList<Qt::CursorShape>(4, Qt::WaitCursor));
  // A loop may be cancelled: the cursor says that the window still listens.
  _window->ExpandAll(Row("CargoBike/Frame.1"));  // Frame.1, Cockpit.1, CargoBox.1
  QCOMPARE(shapes.mid(4), QList<Qt::CursorShape>(3, Qt::BusyCursor));
  QVERIFY(!QGuiApplication::overrideCursor());
}

// Ranges that overlap, and one of a column only, as the window adds for a
// new text column: each row's occurrence once, in the ranges' order.
void ExpansionTest::aSelectionRemovesEachRowOnce() {
  Play({"expand CargoBike"});
  const QModelIndex bike = Row("CargoBike");
  const int last = _window->Navigator().columnCount() - 1;
  QItemSelection selection;
  const auto cells = [&](int top, int bottom, int left, int right) {
    selection.append(QItemSelectionRange(_window->Navigator().index(top, left, bike),
                                         _window->Navigator().index(bottom, right, bike)));
  };
  cells(0, 3, 0, last);
  cells(2, 5, 0, last);
  cells(0, 1, last, last);
  View().selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
  StartJournal();
  _window->RemoveAction().trigger();
  const QStringList paths{"CargoBike/Frame.1",     "CargoBike/FrontWheel.1",
                          "CargoBike/RearWheel.1", "CargoBike/Drivetrain.1",
                          "CargoBike/Seat.1",      "CargoBike/WorkingArea.1"};
  QCOMPARE(JournalOf(Host()).filter(QStringLiteral("GetObjectsMode")),
           QStringList{QStringLiteral("RemoveBranchNotification.GetObjectsMode() -> 6, 1")});
  SameAsSimulator(Take(), Loaded(), {"expand CargoBike"}, [&](Simulator& simulator) {
    simulator.Run(("remove " + paths.join(QLatin1Char(' '))).toStdString());
  });
}

QTEST_MAIN(ExpansionTest)
