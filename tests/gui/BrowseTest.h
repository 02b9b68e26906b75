// The copy window as a tree browser, driven through its widgets and keys.
#ifndef TESTS_GUI_BROWSETEST_H
#define TESTS_GUI_BROWSETEST_H

#include <QList>
#include <QObject>
#include <QStringList>
#include <memory>
#include <string>
#include <vector>

#include "CopyWindow.h"
#include "WindowUnderTest.h"

class QAbstractItemView;
class QTreeView;
namespace sim {
class Host;
}
namespace plmgui {
class NavigatorModel;
}

class BrowseTest : public QObject {
  Q_OBJECT

 private:
  sim::Host& Host();
  QTreeView& View();
  plmgui::NavigatorModel& Model();
  QModelIndex Row(const std::string& path);
  QString CurrentPath();
  QStringList SelectedPaths();
  // The tree notifications of expands in the trace pane.
  int Expands();
  // Plays the lines through the window's widgets; what they print.
  QString Play(const std::string& lines);
  void Select(QAbstractItemView& view, const QModelIndex& row);
  QList<int> SelectedRows(QAbstractItemView& view);
  // What the simulator's session prints for the script on the structure.
  // One host is current at a time: the window's goes first, and a new
  // window on the bicycle follows, for the checks that end every test.
  QString ThroughSession(const std::string& structure, const std::string& script);

  std::unique_ptr<plmgui::CopyWindow> _window;
  ModelTesters _modelTesters;
  QStringList _errors;

 private slots:
  void init();
  void cleanup();

  void theSearchVisitsEveryMatchInOrder_data();
  void theSearchVisitsEveryMatchInOrder();
  void findingExpandsThePathAsAUserWould();
  void theStatusLineIsTheSimulatorsReport();
  void theWhyPaneExplainsTheCurrentRow();
  void theReasonsAreTheTrees();
  void theSelectionsKeepInStep();
  void enterTogglesAndCtrlCCopiesThePath();
  void anUnchangedEditPublishesNothing();
};

#endif
