// The copy window as a tree browser, driven through its widgets and keys:
// the find box over the whole structure, the status line, the why pane,
// the reasons of rows out of the operation, the selections kept in step,
// Enter, Ctrl+C and the edit that changes nothing. The outcome is read from
// the substitute host and compared with the simulator's session where both
// show the same thing. Each test ends with the manager deleted and the
// audit clean.
#include "BrowseTest.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QTreeView>
#include <functional>
#include <memory>
#include <sstream>

#include "CopyWindow.h"
#include "Explain.h"
#include "FindBar.h"
#include "Interpreter.h"
#include "NavigatorModel.h"
#include "OperationModels.h"
#include "Printers.h"
#include "ScriptPlayer.h"
#include "Simulation.h"
#include "StatusLine.h"
#include "StructureSearch.h"
#include "StructureSource.h"
#include "ValueDelegate.h"
#include "WhyPane.h"
#include "WindowUnderTest.h"
#include "sim/Host.h"
#include "sim/frame/Frame.h"
#include "sim/nav/Navigator.h"
#include "sim/nav/Occurrence.h"
#include "sim/nav/ProductStructure.h"
#include "sim/plm/Component.h"
#include "sim/plm/Plm.h"

namespace {

const std::string kBicycle = GUI_DATA "/bicycle.json";
const std::string kFolders = GUI_DATA "/folders.json";

QStringList Strings(std::initializer_list<const char*> texts) {
  QStringList list;
  for (const char* text : texts) list << QString::fromUtf8(text);
  return list;
}

// Every place of the structure, built or not, depth first: the oracle of
// the search, which walks all of them where the search prunes.
void EveryPlace(
    sim::Component& reference, const std::string& path,
    const std::function<void(sim::Component&, sim::Component*, const std::string&)>& visit,
    sim::Component* instance = nullptr) {
  visit(reference, instance, path);
  for (sim::Component* child : reference.Instances())
    EveryPlace(*child->Of(), path + "/" + child->Id(), visit, child);
}

QStringList MatchingPlaces(sim::Host& host, const QString& text) {
  QStringList places;
  const auto holds = [&](const std::string& id) {
    return QString::fromStdString(id).contains(text, Qt::CaseInsensitive);
  };
  for (sim::Occurrence* root : host.GetNavigator().Roots())
    EveryPlace(root->Reference(), root->Reference().Id(),
               [&](sim::Component& reference, sim::Component* instance, const std::string& path) {
                 const std::string* alias = reference.Alias();
                 if ((instance && holds(instance->Id())) || holds(reference.Id()) ||
                     (alias && holds(*alias)))
                   places << QString::fromStdString(path);
               });
  return places;
}

}  // namespace

sim::Host& BrowseTest::Host() { return *_window->GetHost(); }
QTreeView& BrowseTest::View() { return _window->NavigatorView(); }
plmgui::NavigatorModel& BrowseTest::Model() { return _window->Navigator(); }
QModelIndex BrowseTest::Row(const std::string& path) { return Model().IndexOf(Host().Find(path)); }
QString BrowseTest::CurrentPath() {
  const sim::Occurrence* occurrence = Model().OccurrenceAt(View().currentIndex());
  return occurrence ? QString::fromStdString(occurrence->Path()) : QString();
}

QStringList BrowseTest::SelectedPaths() {
  QStringList paths;
  for (const QModelIndex& row : View().selectionModel()->selectedRows())
    paths << QString::fromStdString(Model().OccurrenceAt(row)->Path());
  paths.sort();
  return paths;
}

int BrowseTest::Expands() {
  return static_cast<int>(_window->TracePane()
                              .toPlainText()
                              .split(QLatin1Char('\n'))
                              .count(QStringLiteral("expandStatus=1")));
}

// Plays the lines through the window's widgets; what they print.
QString BrowseTest::Play(const std::string& lines) {
  std::istringstream script(lines);
  std::ostringstream out;
  std::string error;
  plmgui::ScriptPlayer player(*_window, out);
  if (!player.Play(script, "steps", error)) return QString::fromStdString("error: " + error);
  return QString::fromStdString(out.str());
}

void BrowseTest::Select(QAbstractItemView& view, const QModelIndex& row) {
  view.selectionModel()->select(row,
                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

QList<int> BrowseTest::SelectedRows(QAbstractItemView& view) {
  QList<int> rows;
  for (const QModelIndex& row : view.selectionModel()->selectedRows()) rows << row.row();
  std::sort(rows.begin(), rows.end());
  return rows;
}

// What the simulator's session prints for the script on the structure.
// One host is current at a time: the window's goes first, and a new
// window on the bicycle follows, for the checks that end every test.
QString BrowseTest::ThroughSession(const std::string& structure, const std::string& script) {
  if (!StopWindow(_window, _modelTesters).empty())
    return QStringLiteral("(the window's audit failed)");
  std::ostringstream out;
  {
    sim::ProductStructure loaded;
    std::string error;
    if (!plmsim::LoadStructure(structure, loaded, error)) return QString::fromStdString(error);
    plmsim::Simulation simulation(loaded);
    plmsim::Interpreter interpreter(simulation.GetHost(), out);
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);)
      if (interpreter.Run(line, error) != plmsim::Interpreter::Outcome::Done)
        return QString::fromStdString(error);
    if (!simulation.Finish().empty()) return QStringLiteral("(the session's audit failed)");
  }
  init();
  return QString::fromStdString(out.str());
}

void BrowseTest::init() { QVERIFY(StartWindow(_window, _modelTesters, _errors, kBicycle)); }

void BrowseTest::cleanup() { QVERIFY(StopWindow(_window, _modelTesters).empty()); }

// Next and previous go through every match of the structure, built or
// not, in the navigator's order and back, and wrap round.
void BrowseTest::theSearchVisitsEveryMatchInOrder_data() {
  QTest::addColumn<QString>("structure");
  QTest::addColumn<QString>("text");
  QTest::newRow("ids, in parts not built") << QString::fromStdString(kBicycle) << "axle";
  QTest::newRow("any case, every level") << QString::fromStdString(kBicycle) << "E";
  QTest::newRow("an alias, a second root") << QString::fromStdString(kFolders) << "selected";
  QTest::newRow("a root itself") << QString::fromStdString(kFolders) << "spare";
  QTest::newRow("nothing") << QString::fromStdString(kBicycle) << "zzz";
  // Shared sub-assemblies: nut shows at eight places.
  QTest::newRow("STEP, shared") << QStringLiteral(EXAMPLES "/step/as1-oc-214.stp") << "nut";
  QTest::newRow("STEP, many") << QStringLiteral(EXAMPLES "/step/as1-oc-214.stp") << "-";
}

void BrowseTest::theSearchVisitsEveryMatchInOrder() {
  QFETCH(QString, structure);
  QFETCH(QString, text);
  QVERIFY(_window->Open(structure.toStdString()));
  const QStringList expected = MatchingPlaces(Host(), text);
  const plmgui::StructureSearch search(Host(), text);
  QCOMPARE(search.MatchesAny(), !expected.isEmpty());
  for (const bool forward : {true, false}) {
    QStringList found;
    std::optional<plmgui::StructurePlace> place;
    for (int i = 0; i <= expected.size(); ++i) {
      place = forward ? search.Next(place ? &*place : nullptr)
                      : search.Previous(place ? &*place : nullptr);
      if (!place) break;
      found << QString::fromStdString(place->Path(Host()));
    }
    QStringList wanted = expected;
    if (!forward) std::reverse(wanted.begin(), wanted.end());
    if (!wanted.isEmpty()) wanted << wanted.constFirst();  // round again
    QCOMPARE(found, wanted);
  }
  QCOMPARE(Host().GetNavigator().OccurrenceCount(), Host().GetNavigator().Roots().size());
}

// Going to a match expands each row on the way that the view shows
// collapsed, one tree notification each, as the user's expands: the host
// ends as the simulator's after the same expands.
void BrowseTest::findingExpandsThePathAsAUserWould() {
  // The keys as a user presses them: Ctrl+F from the tree, the text, Enter.
  QVERIFY(View().hasFocus());
  QTest::keyClick(&View(), Qt::Key_F, Qt::ControlModifier);
  QVERIFY(_window->Find().Field().hasFocus());
  QTest::keyClicks(&_window->Find().Field(), QStringLiteral("AXLE"));
  QTest::keyClick(&_window->Find().Field(), Qt::Key_Return);
  QCOMPARE(CurrentPath(), QStringLiteral("Bicycle/Wheel.1/Hub.1/Axle.1"));
  QCOMPARE(SelectedPaths(), QStringList{CurrentPath()});
  QCOMPARE(_window->Find().Found(), CurrentPath());
  QCOMPARE(Expands(), 3);
  QVERIFY(View().isExpanded(Row("Bicycle/Wheel.1/Hub.1")));
  QVERIFY(!View().isExpanded(Row("Bicycle/Wheel.1/Hub.1/Axle.1")));

  QVERIFY(_window->FindNext());
  QCOMPARE(CurrentPath(), QStringLiteral("Bicycle/Wheel.2/Hub.1/Axle.1"));
  QCOMPARE(Expands(), 5);  // Bicycle is open already
  // Round to the first: all open, nothing expanded again.
  QTest::keyClick(&_window->Find().Field(), Qt::Key_Return);
  QCOMPARE(CurrentPath(), QStringLiteral("Bicycle/Wheel.1/Hub.1/Axle.1"));
  QTest::keyClick(&_window->Find().Field(), Qt::Key_Return, Qt::ShiftModifier);
  QCOMPARE(CurrentPath(), QStringLiteral("Bicycle/Wheel.2/Hub.1/Axle.1"));
  QCOMPARE(Expands(), 5);

  std::ostringstream throughWindow;
  plmsim::PrintDump(Host(), throughWindow);
  // Nothing moves when nothing matches.
  _window->Find().Field().setText(QStringLiteral("saddle"));
  QVERIFY(!_window->FindNext());
  QCOMPARE(_window->Find().Found(), QStringLiteral("no id or alias holds \"saddle\""));
  QCOMPARE(CurrentPath(), QStringLiteral("Bicycle/Wheel.2/Hub.1/Axle.1"));
  QCOMPARE(Expands(), 5);
  QCOMPARE(ThroughSession(kBicycle,
                          "expand Bicycle\nexpand Bicycle/Wheel.1\nexpand Bicycle/Wheel.1/Hub.1\n"
                          "expand Bicycle/Wheel.2\nexpand Bicycle/Wheel.2/Hub.1\ndump\n"),
           QString::fromStdString(throughWindow.str()));
}

// After each step the status bar holds the line that plmcopy-sim prints.
void BrowseTest::theStatusLineIsTheSimulatorsReport() {
  const char* const steps[] = {"expand Bicycle",
                               "expand Bicycle/Wheel.1",
                               "set Wheel duplicationStatus 3",
                               "set Wheel.1 duplicationStatus 3",
                               "remove Bicycle/Frame.1 Bicycle/Wheel.1/Hub.1",
                               "collapse Bicycle",
                               "expand Bicycle"};
  for (const char* step : steps) {
    const QStringList printed = Play(std::string(step) + "\n").split(QLatin1Char('\n'));
    QCOMPARE(printed.size(), 3);  // the command, its report, the end
    QVERIFY2(printed[1].startsWith(QLatin1String("changed: ")), step);
    QCOMPARE(_window->Status().Report(), printed[1]);
  }
}

// The why pane says what "why PATH" says of the current row.
void BrowseTest::theWhyPaneExplainsTheCurrentRow() {
  Play("expand Bicycle\nremove Bicycle/Frame.1\n");
  View().setCurrentIndex(Row("Bicycle/Frame.1"));
  const QString why = _window->Why().toPlainText();
  QVERIFY(why.contains(QStringLiteral("does not hold its pair: removed")));
  // A step changes what the pane shows of the same row.
  _window->SetAttribute("Frame", "duplicationStatus", 6);
  QVERIFY(_window->Why().toPlainText().contains(QStringLiteral("duplicationStatus=6")));
  QCOMPARE(
      why + QLatin1Char('\n'),
      ThroughSession(kBicycle, "expand Bicycle\nremove Bicycle/Frame.1\nwhy Bicycle/Frame.1\n"));
}

// The column of a row out of the operation says what the simulator's
// tree says of it.
void BrowseTest::theReasonsAreTheTrees() {
  QVERIFY(_window->Open(kFolders));
  const QStringList tree = Play("expand Bike\nexpand Bike/Res.1\nremove Bike/Rack.1\ntree\n")
                               .split(QLatin1Char('\n'))
                               .filter(QRegularExpression(QStringLiteral("^ *(\\[.\\] |    )")));
  QStringList reasons;
  for (const QString& line : tree) {
    const qsizetype out = line.indexOf(QLatin1String("  (out: "));
    reasons << (out < 0 ? QString() : line.mid(out + 8).chopped(1));
  }
  QStringList shown;
  const std::function<void(const QModelIndex&)> walk = [&](const QModelIndex& parent) {
    for (int row = 0; row < Model().rowCount(parent); ++row) {
      const QModelIndex index = Model().index(row, 0, parent);
      shown << index.siblingAtColumn(plmgui::NavigatorModel::ReasonColumn).data().toString();
      if (View().isExpanded(index)) walk(index);
    }
  };
  walk(QModelIndex());
  QCOMPARE(shown, reasons);
  QVERIFY(reasons.contains(QStringLiteral("removed")));
  QVERIFY(reasons.contains(QStringLiteral("folder: first flag set and alias \"Results\"")));
  QVERIFY(reasons.contains(QStringLiteral("not expanded yet")));
}

// A row selects its pair and components; a pair and a component select
// the occurrences that show them, without expanding any.
void BrowseTest::theSelectionsKeepInStep() {
  // A row selected before its pair is in the operation: the step selects it.
  Select(View(), Row("Bicycle"));
  Play("expand Bicycle\n");
  plmgui::PairListModel& pairs = _window->Pairs();
  QCOMPARE(SelectedRows(_window->PairView()),
           QList<int>{pairs.RowOf({Host().GetPlm().Find("Bicycle"), nullptr})});
  Play("expand Bicycle/Wheel.1\n");
  Select(View(), Row("Bicycle/Wheel.2"));
  QCOMPARE(
      SelectedRows(_window->PairView()),
      QList<int>{pairs.RowOf({Host().GetPlm().Find("Wheel"), Host().GetPlm().Find("Wheel.2")})});
  plmgui::AttributeTableModel& attributes = _window->Attributes();
  QList<int> components{attributes.RowOf(Host().GetPlm().Find("Wheel")),
                        attributes.RowOf(Host().GetPlm().Find("Wheel.2"))};
  std::sort(components.begin(), components.end());
  QCOMPARE(SelectedRows(_window->AttributeView()), components);
  // A step keeps the selections.
  _window->SetAttribute("Wheel", "duplicationStatus", 2);
  QCOMPARE(SelectedRows(_window->AttributeView()), components);

  // The reference's row: each occurrence of it.
  Select(_window->AttributeView(),
         attributes.index(attributes.RowOf(Host().GetPlm().Find("Wheel")), 0));
  QCOMPARE(SelectedPaths(), Strings({"Bicycle/Wheel.1", "Bicycle/Wheel.2"}));
  QCOMPARE(CurrentPath(), QStringLiteral("Bicycle/Wheel.1"));

  // A pair whose occurrence is out of sight: selected, not expanded.
  Play("collapse Bicycle\n");
  const int expands = Expands();
  const QModelIndex hub =
      pairs.index(pairs.RowOf({Host().GetPlm().Find("Hub"), Host().GetPlm().Find("Hub.1")}));
  Select(_window->PairView(), hub);
  QCOMPARE(SelectedPaths(), Strings({"Bicycle/Wheel.1/Hub.1"}));
  QCOMPARE(CurrentPath(), QStringLiteral("Bicycle/Wheel.1/Hub.1"));
  QCOMPARE(Expands(), expands);
  QVERIFY(!View().isExpanded(Row("Bicycle")));
  QVERIFY(_window->Why().toPlainText().startsWith(QLatin1String("Bicycle/Wheel.1/Hub.1\n")));
}

// Enter toggles the current row through the host; a part has nothing to
// expand. Ctrl+C copies the selected rows' paths in the navigator's order.
void BrowseTest::enterTogglesAndCtrlCCopiesThePath() {
  View().setFocus();
  View().setCurrentIndex(Row("Bicycle"));
  QTest::keyClick(&View(), Qt::Key_Return);
  QVERIFY(View().isExpanded(Row("Bicycle")));
  QVERIFY(Host().GetFrame().CopyWindow().View()->Expanded(Host().Find("Bicycle")));
  QCOMPARE(Expands(), 1);
  QTest::keyClick(&View(), Qt::Key_Enter);
  QVERIFY(!View().isExpanded(Row("Bicycle")));
  QVERIFY(_window->Status().Report().startsWith(QLatin1String("changed: ")));
  QTest::keyClick(&View(), Qt::Key_Return);
  View().setCurrentIndex(Row("Bicycle/Frame.1"));
  QTest::keyClick(&View(), Qt::Key_Return);
  QCOMPARE(Expands(), 2);

  View().selectionModel()->select(Row("Bicycle"),
                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
  QTest::keyClick(&View(), Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Bicycle\nBicycle/Frame.1"));
}

// Enter on an editor whose value is as it was publishes nothing.
void BrowseTest::anUnchangedEditPublishesNothing() {
  Play("expand Bicycle\nset Wheel duplicationStatus 4\n");
  const int refreshes = Host().GetPlm().CompassRefreshes();
  const QString report = _window->Status().Report();
  QTableView& table = _window->AttributeView();
  const QModelIndex cell = _window->Attributes().Cell("Wheel", "duplicationStatus");
  table.setCurrentIndex(cell);
  table.edit(cell);
  QSpinBox* editor = _window->AttributeEditor().OpenEditor();
  QVERIFY(editor);
  QCOMPARE(editor->value(), 4);
  QTest::keyClick(editor, Qt::Key_Return);
  QTRY_VERIFY(!_window->AttributeEditor().OpenEditor());
  QCOMPARE(Host().GetPlm().CompassRefreshes(), refreshes);
  QCOMPARE(_window->Status().Report(), report);
  // The script's set of the same value publishes, as in the simulator.
  QVERIFY(Play("set Wheel duplicationStatus 4\n").contains(QLatin1String("1 compass refresh")));
  QCOMPARE(Host().GetPlm().CompassRefreshes(), refreshes + 1);
}

QTEST_MAIN(BrowseTest)
