// The copy window driven through its widgets, as a user drives it, on a
// small bicycle: the outcome read from the substitute host and from the
// views. Each test ends with the manager deleted and the audit clean.
#include "CopyWindowTest.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QTreeView>
#include <algorithm>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>

#include "BusyProgress.h"
#include "CopyWindow.h"
#include "Interpreter.h"
#include "NavigatorModel.h"
#include "OperationModels.h"
#include "Printers.h"
#include "ScriptPlayer.h"
#include "Simulation.h"
#include "StructureSource.h"
#include "ValueDelegate.h"
#include "WindowUnderTest.h"
#include "sim/Host.h"
#include "sim/frame/Frame.h"
#include "sim/nav/Navigator.h"
#include "sim/nav/Occurrence.h"
#include "sim/nav/ProductStructure.h"
#include "sim/plm/Component.h"
#include "sim/plm/Operation.h"
#include "sim/plm/Plm.h"

namespace {

// Must expand to a string literal, because the path is joined to GUI_DATA at compile time. The
// counts and names in the tests below come from this structure: Bicycle has the children Frame.1,
// Wheel.1, Wheel.2 and Work.1, and both wheels are instances of the one reference Wheel.
const std::string kBicycle = GUI_DATA "/bicycle.json";

// Builds an expected list inside a call's parentheses, which keep the commas from being read as
// separators of QCOMPARE's macro arguments.
QStringList Strings(std::initializer_list<const char*> texts) {
  QStringList list;
  for (const char* text : texts) list << QString::fromUtf8(text);
  return list;
}

}  // namespace

// Asks the window on each call instead of keeping a reference, so the helpers follow whichever
// host the window holds after a load. It needs a window, so no helper may be used between the
// reset and the new window in the last test.
sim::Host& CopyWindowTest::Host() { return *_window->GetHost(); }
QTreeView& CopyWindowTest::View() { return _window->NavigatorView(); }
plmgui::NavigatorModel& CopyWindowTest::Model() { return _window->Navigator(); }
// Goes from path to occurrence in the host, then from occurrence to index in the model. Tests look
// rows up anew because a QModelIndex is not meant to be kept across changes of the model.
QModelIndex CopyWindowTest::Row(const std::string& path) {
  return Model().IndexOf(Host().Find(path));
}

// An invalid row gives an empty string, just as an empty cell does, so expecting an empty text
// does not prove that the row exists.
QString CopyWindowTest::Text(const std::string& path, int column) {
  return Row(path).siblingAtColumn(column).data().toString();
}

// The column is the name's position among the text names, counted from FirstTextColumn: the third
// name is at FirstTextColumn + 2. An unknown name gives a text that says so, which makes the
// caller's comparison fail with the name in the message.
QString CopyWindowTest::Text(const std::string& path, const std::string& name) {
  const auto& names = Model().TextNames();
  const auto found = std::find(names.begin(), names.end(), name);
  if (found == names.end()) return QStringLiteral("(no column %1)").arg(name.c_str());
  return Text(path,
              plmgui::NavigatorModel::FirstTextColumn + static_cast<int>(found - names.begin()));
}

// Any text in the column counts as a redraw. A row that is missing reads as not redrawn.
bool CopyWindowTest::Redrawn(const std::string& path) {
  return !Text(path, plmgui::NavigatorModel::RedrawnColumn).isEmpty();
}

// Keeps the operation's own order, so comparing with a list checks the order as well. A pair
// without an instance, as the root has, ends in "-": "Bicycle/-".
QStringList CopyWindowTest::Pairs() {
  QStringList pairs;
  for (const sim::Operation::Pair& pair : Host().GetPlm().GetOperation().Pairs())
    pairs << QString::fromStdString(pair.reference->Id() + "/" +
                                    (pair.instance ? pair.instance->Id() : "-"));
  return pairs;
}

// Reads the host's side only. It can differ from what the Qt view shows, and one test below makes
// the two differ on purpose.
bool CopyWindowTest::Recorded(const std::string& path) {
  return Host().GetFrame().CopyWindow().View()->Expanded(Host().Find(path));
}

// Compares whole lines, so a longer line that merely contains the text is not counted. The count
// covers everything still in the pane, not only the last step.
int CopyWindowTest::TraceCount(const QString& line) {
  return static_cast<int>(_window->TracePane().toPlainText().split(QLatin1Char('\n')).count(line));
}

// QtTest calls this before each test and before each data row, so no row sees a window that
// another one has changed.
void CopyWindowTest::init() { QVERIFY(StartWindow(_window, _modelTesters, _errors, kBicycle)); }

// Also runs after a failed check, since QVERIFY only returns from the test function. There is no
// guard for a null window, so a test that gives its window up has to put another in its place.
void CopyWindowTest::cleanup() { QVERIFY(StopWindow(_window, _modelTesters).empty()); }

void CopyWindowTest::expandingARowIsTheHostsExpand() {
  const QModelIndex bicycle = Row("Bicycle");
  // The children are not built until the expand, yet the row must say that it has some, or the
  // view would offer nothing to expand.
  QCOMPARE(Model().rowCount(bicycle), 0);
  QVERIFY(Model().hasChildren(bicycle));
  QSignalSpy inserted(&Model(), &QAbstractItemModel::rowsInserted);
  View().expand(bicycle);

  // Four pairs and four new rows, but not the same four: the pairs include the root and leave out
  // Work.1, while the rows are the children, Work.1 among them. That is why Work.1 shows "--" and
  // an empty status below.
  QCOMPARE(Pairs(), Strings({"Bicycle/-", "Frame/Frame.1", "Wheel/Wheel.1", "Wheel/Wheel.2"}));
  QVERIFY(Recorded("Bicycle"));
  QCOMPARE(inserted.count(), 1);  // the built children, in one batch
  // Arguments 1 and 2 of rowsInserted are the first and last new row, both inclusive: 0 to 3 is
  // four rows.
  QCOMPARE(inserted.at(0).at(1).toInt(), 0);
  QCOMPARE(inserted.at(0).at(2).toInt(), 3);
  QCOMPARE(Text("Bicycle/Wheel.1", plmgui::NavigatorModel::HeldColumn), QStringLiteral("op"));
  QCOMPARE(Text("Bicycle/Work.1", plmgui::NavigatorModel::HeldColumn), QStringLiteral("--"));
  QCOMPARE(Text("Bicycle/Wheel.2", "isViewToBeUpdated"), QStringLiteral("1"));
  QCOMPARE(Text("Bicycle/Wheel.2", "duplicationStatus"), QStringLiteral("0"));
  QCOMPARE(Text("Bicycle/Work.1", "duplicationStatus"), QString());
  QVERIFY(Redrawn("Bicycle/Wheel.1"));
  QVERIFY(!Redrawn("Bicycle/Work.1"));
  QCOMPARE(TraceCount(QStringLiteral("expandStatus=1")), 1);
  QCOMPARE(_window->Summary().text(),
           QStringLiteral("operation: 4 pairs, 1 update, 1 compass refresh"));
  QCOMPARE(_window->Pairs().rowCount(), 4);
  // The host's journal stays off until the user turns it on.
  QVERIFY(!Host().GetJournal().On());
  QVERIFY(_window->JournalPane().toPlainText().isEmpty());

  // Collapsing is the host's collapse: status 0, nothing redrawn, and the
  // marks of the expand are gone.
  View().collapse(bicycle);
  QVERIFY(!Recorded("Bicycle"));
  QCOMPARE(TraceCount(QStringLiteral("expandStatus=0")), 1);
  QVERIFY(!Redrawn("Bicycle/Wheel.1"));
  // A collapse takes nothing out of the operation.
  QCOMPARE(Pairs().size(), 4);
}

void CopyWindowTest::theViewAnswersAndCollapsesForTheLibrary() {
  View().expand(Row("Bicycle"));
  View().expand(Row("Bicycle/Wheel.1"));
  View().collapse(Row("Bicycle/Wheel.1"));
  // The spies start after the expands and the collapse above, so their counts hold only what the
  // attribute changes cause.
  QSignalSpy expanded(&View(), &QTreeView::expanded);
  QSignalSpy collapsed(&View(), &QTreeView::collapsed);
  _window->JournalAction().setChecked(true);

  // A modification event redraws both occurrences of Wheel: the redraw
  // shows each expanded, and the library collapses it again, within the
  // step: the view, which shows both collapsed, is not touched.
  _window->SetAttribute("Wheel", "duplicationStatus", 3);
  QCOMPARE(Text("Bicycle/Wheel.1", "duplicationStatus"), QStringLiteral("3"));
  const QStringList redraw = _window->JournalPane().toPlainText().split(QLatin1Char('\n'));
  // The journal shows that the library did call Collapse, and the zero counts below show that the
  // view emitted nothing for it. Either check alone would miss half of the rule.
  QVERIFY(redraw.contains(QStringLiteral("TreeView(Copy).Collapse(Occ(Bicycle/Wheel.1))")));
  QVERIFY(redraw.contains(QStringLiteral("TreeView(Copy).Collapse(Occ(Bicycle/Wheel.2))")));
  QCOMPARE(expanded.count(), 0);
  QCOMPARE(collapsed.count(), 0);
  QVERIFY(!View().isExpanded(Row("Bicycle/Wheel.1")));
  QVERIFY(!Recorded("Bicycle/Wheel.1"));
  QVERIFY(Redrawn("Bicycle/Wheel.1"));
  QVERIFY(Redrawn("Bicycle/Wheel.2"));
  QVERIFY(!Redrawn("Bicycle"));

  // The view shows Wheel.1 expanded where the host's record does not: it
  // is the view that the library asks, so Wheel.1 stays expanded.
  {
    // With its signals blocked, the view changes its own state but the window does not hear of it,
    // so the host records nothing. The block ends with the scope, before the next attribute
    // change.
    const QSignalBlocker unseen(&View());
    View().expand(Row("Bicycle/Wheel.1"));
  }
  QVERIFY(!Recorded("Bicycle/Wheel.1"));
  // Drops the lines of the first change. Its Collapse of Wheel.1 would otherwise still be in the
  // pane and fail the check that no such call is made now.
  _window->JournalPane().clear();
  _window->SetAttribute("Wheel", "duplicationStatus", 4);
  const QStringList calls = _window->JournalPane().toPlainText().split(QLatin1Char('\n'));
  QVERIFY(calls.contains(QStringLiteral("TreeView(Copy).IsExpanded(Occ(Bicycle/Wheel.1)) -> 1")));
  QVERIFY(!calls.contains(QStringLiteral("TreeView(Copy).Collapse(Occ(Bicycle/Wheel.1))")));
  QVERIFY(calls.contains(QStringLiteral("TreeView(Copy).Collapse(Occ(Bicycle/Wheel.2))")));
  QVERIFY(View().isExpanded(Row("Bicycle/Wheel.1")));
  // The redraw recorded the expand and no collapse followed, so the host's record now agrees with
  // the view.
  QVERIFY(Recorded("Bicycle/Wheel.1"));
}

void CopyWindowTest::deletingSelectedRowsRemovesTheGrownBranches() {
  View().expand(Row("Bicycle"));
  View().expand(Row("Bicycle/Wheel.1"));
  View().expand(Row("Bicycle/Wheel.1/Hub.1"));
  // Four pairs from Bicycle, one more for Hub.1 under Wheel.1, and two below Hub.1.
  QCOMPARE(Pairs().size(), 7);
  // Under ActionsContextMenu the view's menu is made of the view's own actions, so the action has
  // to be in this list to appear there.
  QVERIFY(View().actions().contains(&_window->RemoveAction()));
  QCOMPARE(View().contextMenuPolicy(), Qt::ActionsContextMenu);

  View().setFocus();
  // This comes first because setCurrentIndex sets the selection anew, while the Select flag below
  // adds Frame.1 without clearing Hub.1.
  View().setCurrentIndex(Row("Bicycle/Wheel.1/Hub.1"));
  View().selectionModel()->select(Row("Bicycle/Frame.1"),
                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
  QTest::keyClick(&View(), Qt::Key_Delete);

  // Hub.1 is Wheel.1's only child: its branch grows to Wheel.1.
  QCOMPARE(Pairs(), Strings({"Bicycle/-", "Wheel/Wheel.2"}));
  // Two rows were selected, but the host sent one notification for both.
  QCOMPARE(TraceCount(QStringLiteral("------------- QUVPLMCopyRLKNavManager::OnKeepRemoveChange "
                                     "------------------")),
           1);
  // The rows stay in the tree after the removal; only their mark changes from "op" to "--", down
  // to the nodes below Hub.1.
  QCOMPARE(Text("Bicycle/Wheel.1", plmgui::NavigatorModel::HeldColumn), QStringLiteral("--"));
  QCOMPARE(Text("Bicycle/Wheel.1/Hub.1/Axle.1", plmgui::NavigatorModel::HeldColumn),
           QStringLiteral("--"));
  QCOMPARE(Text("Bicycle/Wheel.2", plmgui::NavigatorModel::HeldColumn), QStringLiteral("op"));
  QCOMPARE(_window->Pairs().rowCount(), 2);

  // Nothing selected: no notification.
  View().selectionModel()->clearSelection();
  _window->RemoveAction().trigger();
  QCOMPARE(TraceCount(QStringLiteral("------------- QUVPLMCopyRLKNavManager::OnKeepRemoveChange "
                                     "------------------")),
           1);
}

void CopyWindowTest::editingTheStatusInTheTableWritesIntoTheRows() {
  View().expand(Row("Bicycle"));
  QTableView& table = _window->AttributeView();
  // Cells are looked up by component, not by occurrence. Wheel is the reference that both wheels
  // share, so a single edit has to reach both rows.
  const QModelIndex cell = _window->Attributes().Cell("Wheel", "duplicationStatus");
  QVERIFY(cell.isValid());
  table.setCurrentIndex(cell);
  table.edit(cell);
  QSpinBox* editor = _window->AttributeEditor().OpenEditor();
  QVERIFY(editor);
  // The range is that of a 16-bit short, the type in which the operation hands the value out
  // below.
  QCOMPARE(editor->minimum(), -32768);
  QCOMPARE(editor->maximum(), 32767);
  QCOMPARE(editor->value(), 0);
  // Typing then replaces the 0 in the editor instead of adding to it.
  editor->selectAll();
  QTest::keyClicks(editor, QStringLiteral("-7"));
  QTest::keyClick(editor, Qt::Key_Return);
  // The delegate may commit only once the event loop runs again after Return. QTRY_COMPARE keeps
  // handling events until the text arrives, where a plain comparison could still read 0.
  QTRY_COMPARE(Text("Bicycle/Wheel.1", "duplicationStatus"), QStringLiteral("-7"));

  short value = 0;
  QVERIFY(Host().GetPlm().GetOperation().Value(*Host().GetPlm().Find("Wheel"), "duplicationStatus",
                                               value));
  QCOMPARE(value, short{-7});
  QCOMPARE(Text("Bicycle/Wheel.2", "duplicationStatus"), QStringLiteral("-7"));
  QCOMPARE(Text("Bicycle/Frame.1", "duplicationStatus"), QStringLiteral("0"));
  QVERIFY(Redrawn("Bicycle/Wheel.2"));
  QVERIFY(!Redrawn("Bicycle/Frame.1"));
  QCOMPARE(TraceCount(QStringLiteral("SetStringValue:-7")), 1);
  QCOMPARE(_window->Attributes().Cell("Wheel", "duplicationStatus").data().toInt(), -7);
  // The instance Wheel.1 has a status of its own, which an edit of its reference leaves alone.
  QCOMPARE(_window->Attributes().Cell("Wheel.1", "duplicationStatus").data().toInt(), 0);
}

void CopyWindowTest::aStructureThatDoesNotLoadLeavesTheWindowAsItWas_data() {
  QTest::addColumn<QString>("content");  // empty: no file at all
  QTest::newRow("missing file") << QString();
  // Cut off inside the array, so the parser meets the end of the file too early.
  QTest::newRow("not JSON") << QStringLiteral("{\"references\": [");
  // Well-formed JSON whose fault is in its content: B.1 is an instance of B, and no reference B is
  // listed.
  QTest::newRow("instance of an unknown reference") << QStringLiteral(
      "{\"references\": [{\"id\": \"A\", \"instances\": [{\"id\": \"B.1\", \"of\": "
      "\"B\"}]}], \"roots\": [{\"reference\": \"A\", \"tree\": \"Main\"}]}");
  QTest::newRow("malformed STEP") << QStringLiteral(
      "ISO-10303-21;HEADER;ENDSEC;DATA;#1=D(((,())));ENDSEC;END-ISO-10303-21;");
}

void CopyWindowTest::aStructureThatDoesNotLoadLeavesTheWindowAsItWas() {
  QFETCH(QString, content);
  QTemporaryDir folder;
  const std::string path = folder.filePath(QStringLiteral("bad.json")).toStdString();
  // The stream is a temporary, closed at the end of the statement, so the content is in the file
  // before Open reads it.
  if (!content.isEmpty()) std::ofstream(path) << content.toStdString();
  View().expand(Row("Bicycle"));
  // Kept as a pointer to check identity afterwards: the window must hold the very same host, not
  // an equal one built again.
  sim::Host* host = &Host();
  const QString title = _window->windowTitle();
  const QStringList pairs = Pairs();

  QVERIFY(!_window->Open(path));
  sim::ProductStructure structure;
  std::string error;
  // The expected message comes from loading the same path directly, so the test does not depend on
  // its wording. The window must have reported it exactly once.
  QVERIFY(!plmsim::LoadStructure(path, structure, error));
  QCOMPARE(_errors, QStringList{QString::fromStdString(error)});
  QCOMPARE(_window->GetHost(), host);
  QCOMPARE(_window->windowTitle(), title);
  QCOMPARE(Pairs(), pairs);
  QCOMPARE(Model().rowCount(Row("Bicycle")), 4);

  // Still usable: a reload opens the file that is shown.
  View().expand(Row("Bicycle/Wheel.1"));
  QCOMPARE(Pairs().size(), 5);
  QVERIFY(_window->Reload());
  // The reload starts afresh: no pairs, one root row and no children built, although Bicycle was
  // expanded before it.
  QCOMPARE(Pairs(), QStringList{});
  QCOMPARE(Model().rowCount(), 1);
  QCOMPARE(Model().rowCount(Row("Bicycle")), 0);
}

void CopyWindowTest::aLoadShowsItsProgressToTheEnd() {
  // A file of some 40 blocks of the reader's.
  QTemporaryDir folder;
  const std::string path = folder.filePath(QStringLiteral("wide.json")).toStdString();
  {
    // The stream lives in a scope of its own, so the file is closed and complete before the load.
    std::ofstream file(path);
    file << "{\"references\": [{\"id\": \"Root\", \"instances\": [";
    // An instance entry takes about 35 bytes and a reference entry about 18, so 50000 of each give
    // some 2.6 MB.
    for (int k = 0; k < 50000; ++k)
      file << (k ? "," : "") << "{\"id\": \"C" << k << ".1\", \"of\": \"C" << k << "\"}";
    file << "]}";
    for (int k = 0; k < 50000; ++k) file << ", {\"id\": \"C" << k << "\"}";
    file << "], \"roots\": [{\"reference\": \"Root\"}]}";
  }
  QProgressBar& bar = _window->Progress().Bar();
  QList<int> shown;
  QString said;
  connect(&bar, &QProgressBar::valueChanged, this, [&](int value) {
    shown << value;
    said = bar.text();
  });
  QVERIFY(_window->Open(path));
  QVERIFY(!shown.isEmpty());
  // The value must never go back, not even where the load passes from one phase to the next.
  QVERIFY(std::is_sorted(shown.begin(), shown.end()));
  QCOMPARE(shown.last(), bar.maximum());
  QCOMPARE(said, QStringLiteral("Building wide.json: 100%"));
  QVERIFY(!_window->Progress().isVisible());
  // Only the root has a row: its 50000 children wait for an expand.
  QCOMPARE(Model().rowCount(), 1);
  QVERIFY(_window->windowTitle().endsWith(QStringLiteral("wide.json")));
}

void CopyWindowTest::aCancelledLoadLeavesTheWindowAsItWas() {
  View().expand(Row("Bicycle"));
  sim::Host* host = &Host();
  const QString title = _window->windowTitle();
  const QStringList pairs = Pairs();
  // A named pipe, which the load reads as the test writes it: the first
  // bytes, then Escape while the load waits for more.
  QTemporaryDir folder;
  const QByteArray pipe = folder.filePath(QStringLiteral("slow.json")).toLocal8Bit();
  QVERIFY(mkfifo(pipe.constData(), 0600) == 0);
  bool written = false;
  QTimer writer;
  // Started with 0 below, the timer fires when Open first lets events be handled. The writer
  // therefore runs inside the load, on the same thread.
  writer.setSingleShot(true);
  connect(&writer, &QTimer::timeout, this, [&] {
    // Once the load has opened it for reading; a load that never does
    // leaves the test without a writer, not waiting forever.
    int fd = -1;
    for (int tries = 0; fd < 0 && tries < 5000; ++tries) {
      // Opening a pipe for writing with O_NONBLOCK fails while nobody reads it, hence the retries:
      // up to 5000 with a pause of 1 ms, at least 5 seconds in all.
      fd = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK);
      if (fd < 0) QThread::msleep(1);
    }
    const char start[] = "{\"references\": [{\"id\": \"A\"}";
    // The size less one leaves out the terminating null, which is not part of the JSON.
    written = fd >= 0 && ::write(fd, start, sizeof start - 1) == sizeof start - 1;
    QVERIFY(_window->Progress().isVisible());
    // Sent while the pipe is still open for writing, so the load sees no end of file and it is the
    // cancel that ends it.
    QTest::keyClick(_window.get(), Qt::Key_Escape);
    if (fd >= 0) ::close(fd);
  });
  writer.start(0);
  QVERIFY(!_window->Open(pipe.toStdString()));
  QVERIFY(written);
  // A cancel makes Open return false, as a failed load does, but it reports no error.
  QCOMPARE(_errors, QStringList{});
  QCOMPARE(_window->GetHost(), host);
  QCOMPARE(_window->windowTitle(), title);
  QCOMPARE(Pairs(), pairs);
  QCOMPARE(Model().rowCount(Row("Bicycle")), 4);
  QVERIFY(!_window->Progress().isVisible());
  // Still usable: the next load goes through.
  QVERIFY(_window->Reload());
  QCOMPARE(Pairs(), QStringList{});
}

void CopyWindowTest::quittingDeletesTheManagerAsTheHostDoes() {
  View().expand(Row("Bicycle"));
  QVERIFY(_window->close());
  QCOMPARE(TraceCount(QStringLiteral(
               "------------- QUVPLMCopyRLKNavManager DESTRUCTOR ------------------")),
           1);
  QVERIFY(_window->AuditReports().empty());
  // No manager hears the host any more.
  const QStringList pairs = Pairs();
  // Calls the host directly, past the window. With the manager alive this expand would add Hub.1's
  // pair, as it does in the tests above.
  Host().Expand("Bicycle/Wheel.1");
  QCOMPARE(Pairs(), pairs);
}

void CopyWindowTest::aScriptPlaysThroughTheWidgets() {
  // The view's signals of a user's expand or collapse, not of the view
  // following the host.
  QStringList clicks;
  connect(&View(), &QTreeView::expanded, this, [&](const QModelIndex& index) {
    const sim::Occurrence* occurrence = Model().OccurrenceAt(index);
    if (!_window->ViewFollowsHost())
      clicks << QStringLiteral("expand ") + occurrence->Path().c_str();
  });
  connect(&View(), &QTreeView::collapsed, this, [&](const QModelIndex& index) {
    const sim::Occurrence* occurrence = Model().OccurrenceAt(index);
    if (!_window->ViewFollowsHost())
      clicks << QStringLiteral("collapse ") + occurrence->Path().c_str();
  });
  // These two spies show that the script went through the remove action and the table's editor,
  // which its effect on the host alone would not tell.
  QSignalSpy removed(&_window->RemoveAction(), &QAction::triggered);
  QSignalSpy committed(&_window->AttributeEditor(), &QAbstractItemDelegate::commitData);
  std::istringstream script(
      "expand Bicycle\n"
      "expand Bicycle/Wheel.1\n"
      "remove Bicycle/Frame.1 Bicycle/Wheel.2\n"
      "set Wheel duplicationStatus 9\n"
      "collapse Bicycle\n"
      "dump\n");
  std::ostringstream out;
  std::string error;
  // With true the player writes only the output of dump, which the comparison with PrintDump
  // relies on. The random test leaves the argument out and gets the echoed commands too.
  plmgui::ScriptPlayer player(*_window, out, true);
  QVERIFY(player.Play(script, "steps", error));
  QCOMPARE(clicks, Strings({"expand Bicycle", "expand Bicycle/Wheel.1", "collapse Bicycle"}));
  QCOMPARE(removed.count(), 1);
  QCOMPARE(committed.count(), 1);
  // The two expands make five pairs, and removing Frame.1 and Wheel.2 leaves three.
  QCOMPARE(Pairs(), Strings({"Bicycle/-", "Wheel/Wheel.1", "Hub/Hub.1"}));
  QCOMPARE(Text("Bicycle/Wheel.1", "duplicationStatus"), QStringLiteral("9"));
  QVERIFY(!View().isExpanded(Row("Bicycle")));
  std::ostringstream dump;
  // Nothing changes the host after the script's last line, so a dump printed now must be the same
  // text.
  plmsim::PrintDump(Host(), dump);
  QCOMPARE(QString::fromStdString(out.str()), QString::fromStdString(dump.str()));

  std::istringstream bad("expand Bicycle/Wheel.1/Hub.1\nshrink Bicycle\nexpand Bicycle\n");
  QVERIFY(!player.Play(bad, "bad", error));
  QCOMPARE(QString::fromStdString(error),
           QStringLiteral("bad:2: unknown command \"shrink\"; type help for the commands"));
  QCOMPARE(clicks.size(), 4);  // the line before the bad one ran
}

void CopyWindowTest::randomScriptsGiveTheSimulatorsOutput_data() {
  QTest::addColumn<unsigned>("seed");
  // Fixed seeds let a failing row be run again with the same commands. The standard leaves the
  // distribution's algorithm open, so another standard library may draw others.
  for (unsigned seed : {1u, 2u, 3u}) QTest::newRow(std::to_string(seed).c_str()) << seed;
}

// Commands drawn at random over what the window's host has built, played
// line by line through the window's widgets; then the same lines through
// the simulator's session alone. Both print the same, dumps and trees.
void CopyWindowTest::randomScriptsGiveTheSimulatorsOutput() {
  QFETCH(unsigned, seed);
  QVERIFY(_window->Open(""));  // the built-in sample
  // Unpainted: the views answer the same, and memcheck runs the test in
  // seconds.
  _window->hide();
  std::mt19937 random(seed);
  // Both bounds are inclusive, hence size - 1. The size must not be 0, for which the subtraction
  // would wrap round to the largest value.
  const auto pick = [&](std::size_t size) {
    return std::uniform_int_distribution<std::size_t>(0, size - 1)(random);
  };
  std::string script;
  std::ostringstream throughWindow;
  // Commands echoed and each step's report line, as plmcopy-sim prints them.
  plmgui::ScriptPlayer player(*_window, throughWindow);
  for (int step = 0; step < 60; ++step) {
    std::vector<std::string> paths;
    // The paths are collected anew at each step, because an expand may have built occurrences that
    // later steps should be able to pick.
    std::vector<sim::Occurrence*> pending(Host().GetNavigator().Roots().begin(),
                                          Host().GetNavigator().Roots().end());
    while (!pending.empty()) {
      sim::Occurrence* occurrence = pending.back();
      pending.pop_back();
      paths.push_back(occurrence->Path());
      for (sim::Occurrence* child : occurrence->Children()) pending.push_back(child);
    }
    const auto& components = Host().GetPlm().Components();
    std::string line;
    // Three of the nine values expand, so the tree grows more often than it is collapsed or cut.
    switch (pick(9)) {
      case 0:
      case 1:
      case 2:
        line = "expand " + paths[pick(paths.size())];
        break;
      case 3:
        line = "collapse " + paths[pick(paths.size())];
        break;
      case 4:
        line = "remove " + paths[pick(paths.size())] + " " + paths[pick(paths.size())];
        break;
      case 5:
        // Covers the whole range of a short: 0 to 65535 less 32768 gives -32768 to 32767. The cast
        // comes before the subtraction, which would wrap in an unsigned type.
        line = "set " + components[pick(components.size())]->Id() + " duplicationStatus " +
               std::to_string(static_cast<int>(pick(65536)) - 32768);
        break;
      case 6:
        line = "set " + components[pick(components.size())]->Id() + " isViewToBeUpdated " +
               std::to_string(pick(2));
        break;
      case 7:
        line = "tree";
        break;
      default:
        line = "dump";
    }
    script += line + "\n";
    std::istringstream one(line);
    std::string error;
    QVERIFY2(player.Play(one, "random", error), error.c_str());
  }
  QVERIFY(_window->Finish().empty());
  // The testers watch the window's models, so they go before the window. The window goes before
  // the simulation below, because only one host is current at a time.
  _modelTesters.clear();
  _window.reset();

  std::ostringstream throughSession;
  {
    // Declared before the simulation that is built from it, so it is destroyed after it.
    sim::ProductStructure structure;
    std::string error;
    QVERIFY(plmsim::LoadStructure("", structure, error));
    plmsim::Simulation simulation(structure);
    plmsim::Interpreter interpreter(simulation.GetHost(), throughSession, true);
    // The player above echoed its commands, so the session must do so too for the two texts to
    // match.
    interpreter.SetEcho(true);
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);)
      QCOMPARE(interpreter.Run(line, error), plmsim::Interpreter::Outcome::Done);
    QVERIFY(simulation.Finish().empty());
  }
  QCOMPARE(QString::fromStdString(throughWindow.str()),
           QString::fromStdString(throughSession.str()));

  // A window again, for the checks that end every test.
  _window = std::make_unique<plmgui::CopyWindow>();
  QVERIFY(_window->Open(kBicycle));
}

QTEST_MAIN(CopyWindowTest)
