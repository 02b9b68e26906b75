// The copy command's window: the navigator as the host's copy tree view,
// with a find box over the whole structure, the operation beside it, the
// selected row's why and the library's trace (and, when turned on, the
// host's call journal) below, and the report line of the last step in the
// status bar. Every user action is one step: the host acts, then the views
// show what the library did.
#ifndef PLMCOPY_GUI_COPYWINDOW_H
#define PLMCOPY_GUI_COPYWINDOW_H

#include <QMainWindow>
#include <QStringList>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "NavigatorTreeView.h"
#include "StepReport.h"
#include "WindowSettings.h"
#include "sim/core/TraceRegistry.h"

class QAction;
class QLabel;
class QListView;
class QMenu;
class QPlainTextEdit;
class QSettings;
class QSplitter;
class QTableView;
class QTreeView;

namespace sim {
class Host;
class Occurrence;
struct ProductStructure;
}  // namespace sim
namespace plmsim {
class Simulation;
}

namespace plmgui {

class AttributeTableModel;
class BusyProgress;
class FindBar;
class NavigatorModel;
class PairListModel;
class SelectionSync;
class StatusLine;
class StructureSearch;
struct StructurePlace;
class SubtreeExpansion;
class TreeViewBridge;
class ValueDelegate;
class WhyPane;

class CopyWindow final : public QMainWindow {
  Q_OBJECT

 public:
  explicit CopyWindow(QWidget* parent = nullptr);
  ~CopyWindow() override;

  // Keeps the window's size, its splitters, the last folder and the recent
  // files in settings (borrowed; null: nothing kept), and restores what
  // they hold now. Without it, the window keeps nothing.
  void KeepSettingsIn(QSettings* settings);

  // Loads the structure file at path, or the built-in sample when path is
  // empty, into a new host with a new manager; the manager of the structure
  // shown before is deleted first, as the host does. A file that does not
  // load shows the loader's error and leaves the window as it was; the
  // warnings of one that does go to the trace pane and standard error, and
  // a note in the status bar opens their list.
  bool Open(const std::string& path);
  // Opens the file shown again; false when none is.
  bool Reload();
  // Opens a structure that is loaded already, as Open opens a file's, with
  // the warnings of its load; path is what the title names and Reload
  // opens again.
  void OpenStructure(const sim::ProductStructure& structure, const std::string& path,
                     const std::vector<std::string>& warnings = {});
  // Deletes the manager as the host does at the end of the command; gives
  // the audit's reports (empty when all is well). Nothing acts afterwards.
  std::vector<std::string> Finish();
  // Every report of the audit since the window opened, from each structure.
  const std::vector<std::string>& AuditReports() const { return _auditReports; }

  // Null before a structure is open.
  sim::Host* GetHost();

  // How an error reaches the user; an empty handler: a message box.
  void SetErrorHandler(std::function<void(const QString&)> handler);

  // Expands or collapses through the host, as the view's signals do; for a
  // row that the view shows so already, where it would do nothing.
  void ExpandRow(const QModelIndex& index);
  void CollapseRow(const QModelIndex& index);
  // Expand all and collapse all on the row's node, as one step of many
  // notifications that the user may cancel between two.
  void ExpandAll(const QModelIndex& index);
  void CollapseAll(const QModelIndex& index);
  // The host sets the attribute and publishes the modification event.
  void SetAttribute(const std::string& componentId, const std::string& name, short value);
  // Finds the next (or previous) place whose id or alias holds the find
  // box's text, from the current row, built or not; expands the rows on the
  // way to it through the host, one expand for each row that the view shows
  // collapsed, as a user's clicks; and makes it the current row. False when
  // nothing matches.
  bool FindNext(bool forward = true);

  // Whether the view's expanded and collapsed signals now follow a change
  // that the host or the library made, rather than a user's.
  bool ViewFollowsHost() const;

  // The warnings of loading the structure shown.
  const QStringList& LoadWarnings() const { return _loadWarnings; }
  // The dialog with their list, open until the user closes it.
  void ShowLoadWarnings();

  QTreeView& NavigatorView() { return *_tree; }
  NavigatorModel& Navigator() { return *_navigator; }
  QListView& PairView() { return *_pairView; }
  QTableView& AttributeView() { return *_attributeView; }
  AttributeTableModel& Attributes() { return *_attributes; }
  ValueDelegate& AttributeEditor() { return *_valueDelegate; }
  PairListModel& Pairs() { return *_pairs; }
  QAction& RemoveAction() { return *_removeAction; }
  QAction& JournalAction() { return *_journalAction; }
  QAction& ExpandAllAction() { return *_expandAllAction; }
  BusyProgress& Progress() { return *_progress; }
  QMenu& RecentMenu() { return *_recentMenu; }
  QPlainTextEdit& TracePane() { return *_tracePane; }
  QPlainTextEdit& JournalPane() { return *_journalPane; }
  WhyPane& Why() { return *_why; }
  FindBar& Find() { return *_find; }
  StatusLine& Status() { return *_status; }
  QLabel& Summary() { return *_summary; }
  std::vector<QSplitter*> Splitters() const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildMenus();
  void BuildViews();
  QWidget* BuildOperationPane();
  QWidget* BuildLowerPanes();
  // Runs a user's action on the host and shows its outcome, with the line
  // of what it changed in the status bar.
  void Step(const std::function<void(sim::Host&)>& action);
  // Expand all or collapse all on the row's node, in one step.
  void OnSubtree(const QModelIndex& index, int (SubtreeExpansion::*walk)(sim::Occurrence&));
  void ShowOutcome();
  void ShowTrace();
  void ShowJournal();
  void ShowWhy();
  // A line that tells the file opened apart in the trace and journal panes.
  void Mark(const std::string& what);
  void RemoveSelected();
  void ToggleCurrentRow();
  void CopyPaths();
  void GoTo(const StructurePlace& place);
  void ChooseFile();
  void FillRecentMenu();
  void SetJournalOn(bool on);
  void CloseSimulation();

  std::unique_ptr<plmsim::Simulation> _simulation;
  bool _finished = false;
  std::vector<std::string> _auditReports;
  std::size_t _journalShown = 0;  // lines of the host's journal in the pane
  std::string _path;
  plmsim::PairHistory _history;
  QStringList _loadWarnings;
  std::unique_ptr<StructureSearch> _search;
  WindowSettings _settings;
  // The trace lines still go to the trace's output (standard error, or the
  // file of --trace).
  sim::TraceCapture _trace{"PLMCopy", true};
  std::function<void(const QString&)> _showError;

  NavigatorTreeView* _tree = nullptr;
  NavigatorModel* _navigator = nullptr;
  std::unique_ptr<TreeViewBridge> _bridge;
  FindBar* _find = nullptr;
  QListView* _pairView = nullptr;
  PairListModel* _pairs = nullptr;
  QTableView* _attributeView = nullptr;
  AttributeTableModel* _attributes = nullptr;
  ValueDelegate* _valueDelegate = nullptr;
  SelectionSync* _sync = nullptr;
  QLabel* _summary = nullptr;
  WhyPane* _why = nullptr;
  QPlainTextEdit* _tracePane = nullptr;
  QPlainTextEdit* _journalPane = nullptr;
  StatusLine* _status = nullptr;
  QSplitter* _top = nullptr;
  QSplitter* _bottom = nullptr;
  QSplitter* _all = nullptr;
  QAction* _removeAction = nullptr;
  QAction* _toggleAction = nullptr;
  QAction* _copyAction = nullptr;
  QAction* _reloadAction = nullptr;
  QAction* _warningsAction = nullptr;
  QAction* _journalAction = nullptr;
  QAction* _expandAllAction = nullptr;
  QAction* _collapseAllAction = nullptr;
  BusyProgress* _progress = nullptr;
  QMenu* _recentMenu = nullptr;
};

}  // namespace plmgui

#endif
