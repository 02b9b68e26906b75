// Expand all, collapse all and re-expand in the copy window against the
// simulator's session doing the same steps one by one.
#ifndef TESTS_GUI_EXPANSIONTEST_H
#define TESTS_GUI_EXPANSIONTEST_H

#include <QObject>
#include <QStringList>
#include <memory>
#include <string>

#include "CopyWindow.h"
#include "WindowUnderTest.h"

class QTreeView;
namespace sim {
class Host;
}

// What a step did: the host calls it made, and the state after it.
struct Outcome {
  QStringList journal;
  QString dump;
};

class ExpansionTest : public QObject {
  Q_OBJECT

 private:
  sim::Host& Host();
  QTreeView& View();
  QModelIndex Row(const std::string& path);
  // Plays simulator commands through the window's widgets.
  void Play(const QStringList& lines);
  void StartJournal();
  // The keys go to the path's row, and the journal starts afresh.
  void StartAt(const std::string& path);
  // The paths at and below top whose rows are not shown as expand all
  // shows them: expanded where they have children, else not.
  QStringList NotShownExpandedAll(const std::string& top);
  // The window's outcome; the window is closed, its audit clean.
  Outcome Take();
  int Updates();

  std::unique_ptr<plmgui::CopyWindow> _window;
  ModelTesters _testers;
  QStringList _errors;

 private slots:
  void init();
  void cleanup();

  void expandAllIsEachNodesExpandInTurn_data();
  void expandAllIsEachNodesExpandInTurn();
  void collapseAllIsEachNodesCollapseChildrenFirst_data();
  void collapseAllIsEachNodesCollapseChildrenFirst();
  void aReexpandLeavesTheViewAlone();
  void aCancelStopsBetweenTwoNotifications_data();
  void aCancelStopsBetweenTwoNotifications();
  void otherInputWaitsForTheLoop();
  void closingTheWindowStopsTheLoopThenCloses();
  void theCursorIsBusyWhileTheWindowWorks();
  void aSelectionRemovesEachRowOnce();
};

#endif
