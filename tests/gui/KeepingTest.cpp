// What the copy window keeps and tells beyond the steps: its settings
// across runs (in a settings file of the test's own, never the user's), the
// recent files, the warnings of a load, the marks of each file in the
// panes, the keys in Help > About, and the command line.
#include "KeepingTest.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSettings>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "AboutDialog.h"
#include "CopyWindow.h"
#include "GuiOptions.h"
#include "StatusLine.h"
#include "sim/Host.h"

namespace {

const std::string kBicycle = GUI_DATA "/bicycle.json";
const std::string kFolders = GUI_DATA "/folders.json";

}  // namespace

QString KeepingTest::Absolute(const std::string& path) {
  return QFileInfo(QString::fromStdString(path)).absoluteFilePath();
}

QStringList KeepingTest::RecentShown(plmgui::CopyWindow& window) {
  QStringList shown;
  for (const QAction* action : window.RecentMenu().actions())
    if (!action->isSeparator()) shown << action->text();
  return shown;
}

// Size, splitters, the last folder and the recent files, from one
// window to the next.
void KeepingTest::theSettingsOutliveTheWindow() {
  QTemporaryDir folder;
  QSettings settings(folder.filePath(QStringLiteral("plmcopy-gui.ini")), QSettings::IniFormat);
  QList<QList<int>> sizes;
  {
    plmgui::CopyWindow window;
    window.KeepSettingsIn(&settings);
    QCOMPARE(RecentShown(window), QStringList{QStringLiteral("&Clear the List")});
    window.show();
    window.resize(900, 640);
    for (QSplitter* splitter : window.Splitters()) {
      QList<int> split = splitter->sizes();
      split[0] += 40;
      split[1] -= 40;
      splitter->setSizes(split);
      sizes << splitter->sizes();
    }
    QVERIFY(window.Open(kFolders));
    QVERIFY(window.Open(kBicycle));
    QVERIFY(window.Open(kFolders));  // first again, once
    QVERIFY(window.Open(""));        // the sample is no file
    QVERIFY(window.close());
  }
  plmgui::CopyWindow window;
  window.KeepSettingsIn(&settings);
  window.show();
  QCOMPARE(window.size(), QSize(900, 640));
  QList<QList<int>> restored;
  for (QSplitter* splitter : window.Splitters()) restored << splitter->sizes();
  QCOMPARE(restored, sizes);
  QCOMPARE(RecentShown(window), QStringList({Absolute(kFolders), Absolute(kBicycle),
                                             QStringLiteral("&Clear the List")}));
  QCOMPARE(plmgui::WindowSettings(&settings).LastFolder(),
           QFileInfo(Absolute(kFolders)).absolutePath());
  // A recent file opens from the menu.
  window.RecentMenu().actions().at(1)->trigger();
  QCOMPARE(window.windowTitle(), QStringLiteral("plmcopy-gui: ") + Absolute(kBicycle));
  window.RecentMenu().actions().constLast()->trigger();
  QCOMPARE(RecentShown(window), QStringList{QStringLiteral("&Clear the List")});
  QVERIFY(window.close());
  QVERIFY(window.AuditReports().empty());
}

// A sub-assembly's file that is missing: a line in the trace pane, a note
// in the status bar, the list in a dialog.
void KeepingTest::theWarningsOfALoadAreShown() {
  plmgui::CopyWindow window;
  window.show();
  QVERIFY(window.Open(GUI_DATA "/step/distributed/top.stp"));
  const QStringList warnings = window.LoadWarnings();
  QCOMPARE(warnings.size(), 2);
  QVERIFY(warnings.filter(QStringLiteral("gone.stp")).size() == 1);
  const QStringList trace = window.TracePane().toPlainText().split(QLatin1Char('\n'));
  for (const QString& warning : warnings)
    QVERIFY(trace.contains(QStringLiteral("warning: ") + warning));
  QToolButton& note = window.Status().WarningsNote();
  QVERIFY(note.isVisible());
  QCOMPARE(note.text(), QStringLiteral("2 load warnings"));
  note.click();
  auto* dialog = window.findChild<QDialog*>(QStringLiteral("loadWarnings"));
  QVERIFY(dialog && dialog->isVisible());
  QCOMPARE(dialog->findChild<QPlainTextEdit*>()->toPlainText(), warnings.join(QLatin1Char('\n')));
  dialog->close();
  QVERIFY(window.Open(kBicycle));
  QVERIFY(window.LoadWarnings().isEmpty());
  QVERIFY(!note.isVisible());
  QVERIFY(window.Finish().empty());
}

// Each file opened or reloaded is marked where its lines begin.
void KeepingTest::thePanesMarkEachFile() {
  plmgui::CopyWindow window;
  QVERIFY(window.Open(kBicycle));
  window.JournalAction().setChecked(true);
  window.GetHost()->Expand("Bicycle");
  QVERIFY(window.Reload());
  window.GetHost()->Expand("Bicycle");
  QVERIFY(window.Open(kFolders));
  const QString name = QString::fromStdString(kBicycle);
  const QStringList marks =
      window.JournalPane().toPlainText().split(QLatin1Char('\n')).filter(QStringLiteral("=== "));
  QCOMPARE(marks, QStringList({"=== recording the host's calls on " + name + " ===",
                               "=== reloaded " + name + " ===",
                               "=== opened " + QString::fromStdString(kFolders) + " ==="}));
  const QStringList trace = window.TracePane().toPlainText().split(QLatin1Char('\n'));
  QCOMPARE(trace.constFirst(), "=== opened " + name + " ===");
  QVERIFY(trace.contains("=== reloaded " + name + " ==="));
  QVERIFY(window.Finish().empty());
}

// Every key of an action is in the About box, with the version.
void KeepingTest::aboutListsTheKeys() {
  plmgui::CopyWindow window;
  const QString text = plmgui::AboutText(window);
  QVERIFY(text.contains(QStringLiteral("plmcopy-gui " PLMCOPY_VERSION)));
  int keys = 0;
  for (const QAction* action : window.findChildren<QAction*>())
    for (const QKeySequence& key : action->shortcuts()) {
      QVERIFY2(text.contains(key.toString(QKeySequence::NativeText).toHtmlEscaped()),
               qPrintable(action->text()));
      ++keys;
    }
  QVERIFY(keys >= 10);  // open, reload, quit, find three times, Enter twice, copy, delete
}

void KeepingTest::theCommandLine_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<QString>("error");       // empty: parsed
  QTest::addColumn<QStringList>("parsed");  // structure, script, screenshot, trace, quiet
  QTest::newRow("none") << QStringList() << QString() << QStringList({"", "", "", "", "0"});
  QTest::newRow("every option") << QStringList({"--structure", "a.json", "--script=s",
                                                "--screenshot", "p.png", "--trace", "t", "-q"})
                                << QString() << QStringList({"a.json", "s", "p.png", "t", "1"});
  QTest::newRow("the last counts")
      << QStringList({"--structure", "a", "--structure", "b", "--quiet"}) << QString()
      << QStringList({"b", "", "", "", "1"});
  QTest::newRow("no value") << QStringList({"--script"})
                            << QStringLiteral("Missing value after '--script'.") << QStringList();
  QTest::newRow("an empty value") << QStringList({"--structure="})
                                  << QStringLiteral("--structure needs a file name")
                                  << QStringList();
  QTest::newRow("unknown option") << QStringList({"--shrink"})
                                  << QStringLiteral("Unknown option 'shrink'.") << QStringList();
  QTest::newRow("a bare word") << QStringList({"a.json"})
                               << QStringLiteral("unknown argument \"a.json\"") << QStringList();
}

void KeepingTest::theCommandLine() {
  QFETCH(QStringList, arguments);
  QFETCH(QString, error);
  QFETCH(QStringList, parsed);
  arguments.prepend(QStringLiteral("plmcopy-gui"));
  plmgui::GuiOptions options;
  std::string message;
  QCOMPARE(plmgui::ParseGuiOptions(arguments, options, message), error.isEmpty());
  QCOMPARE(QString::fromStdString(message), error);
  if (!error.isEmpty()) return;
  QCOMPARE(QStringList(
               {QString::fromStdString(options.structure), QString::fromStdString(options.script),
                QString::fromStdString(options.screenshot), QString::fromStdString(options.trace),
                options.quiet ? QStringLiteral("1") : QStringLiteral("0")}),
           parsed);
}

QTEST_MAIN(KeepingTest)
