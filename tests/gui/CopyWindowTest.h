// The copy window driven through its widgets, as a user drives it.
#ifndef TESTS_GUI_COPYWINDOWTEST_H
#define TESTS_GUI_COPYWINDOWTEST_H

#include <QAbstractItemModelTester>
#include <QObject>
#include <QStringList>
#include <memory>
#include <string>
#include <vector>

#include "CopyWindow.h"
#include "WindowUnderTest.h"

class QTreeView;
namespace sim {
class Host;
}
namespace plmgui {
class NavigatorModel;
}

class CopyWindowTest : public QObject {
  Q_OBJECT

 private:
  sim::Host& Host();
  QTreeView& View();
  plmgui::NavigatorModel& Model();
  QModelIndex Row(const std::string& path);
  // The row's text in a column of the navigator: a fixed one, or the column
  // of a text name.
  QString Text(const std::string& path, int column);
  QString Text(const std::string& path, const std::string& name);
  bool Redrawn(const std::string& path);
  // The operation's pairs, each "Reference/Instance" or "Reference/-".
  QStringList Pairs();
  // Whether the host's copy tree view records the occurrence expanded.
  bool Recorded(const std::string& path);
  // How many lines of the trace pane are the line.
  int TraceCount(const QString& line);

  std::unique_ptr<plmgui::CopyWindow> _window;
  // Qt's checks of a model's answers and signals, on every change of the
  // window's three models.
  ModelTesters _modelTesters;
  QStringList _errors;

 private slots:
  void init();
  void cleanup();

  void expandingARowIsTheHostsExpand();
  void theViewAnswersAndCollapsesForTheLibrary();
  void deletingSelectedRowsRemovesTheGrownBranches();
  void editingTheStatusInTheTableWritesIntoTheRows();
  void aStructureThatDoesNotLoadLeavesTheWindowAsItWas_data();
  void aStructureThatDoesNotLoadLeavesTheWindowAsItWas();
  void aLoadShowsItsProgressToTheEnd();
  void aCancelledLoadLeavesTheWindowAsItWas();
  void quittingDeletesTheManagerAsTheHostDoes();
  void aScriptPlaysThroughTheWidgets();
  void randomScriptsGiveTheSimulatorsOutput_data();
  void randomScriptsGiveTheSimulatorsOutput();
};

#endif
