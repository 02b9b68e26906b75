// The copy command's window: the navigator as the host's copy tree view, the
// operation beside it, and the library's trace (and, when turned on, the
// host's call journal) below. Every user action is one step: the host acts,
// then the views show what the library did.
#ifndef PLMCOPY_GUI_COPYWINDOW_H
#define PLMCOPY_GUI_COPYWINDOW_H

#include <QMainWindow>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "NavigatorTreeView.h"
#include "sim/core/TraceRegistry.h"

class QAction;
class QLabel;
class QListView;
class QPlainTextEdit;
class QTableView;
class QTreeView;

namespace sim {
class Host;
struct ProductStructure;
}  // namespace sim
namespace plmsim {
class Simulation;
}

namespace plmgui {

class AttributeTableModel;
class BusyProgress;
class NavigatorModel;
class PairListModel;
class TreeViewBridge;
class ValueDelegate;

class CopyWindow final : public QMainWindow {
  Q_OBJECT

 public:
  explicit CopyWindow(QWidget* parent = nullptr);
  ~CopyWindow() override;

  // Loads the structure file at path, or the built-in sample when path is
  // empty, into a new host with a new manager; the manager of the structure
  // shown before is deleted first, as the host does. A file that does not
  // load shows the loader's error and leaves the window as it was.
  bool Open(const std::string& path);
  bool Reload() { return Open(_path); }
  // Opens a structure that is loaded already, as Open opens the file's;
  // path is what Reload opens again.
  void OpenStructure(const sim::ProductStructure& structure, const std::string& path);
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

  // Whether the view's expanded and collapsed signals now follow a change
  // that the host or the library made, rather than a user's.
  bool ViewFollowsHost() const;

  QTreeView& NavigatorView() { return *_tree; }
  NavigatorModel& Navigator() { return *_navigator; }
  QTableView& AttributeView() { return *_attributeView; }
  AttributeTableModel& Attributes() { return *_attributes; }
  ValueDelegate& AttributeEditor() { return *_valueDelegate; }
  PairListModel& Pairs() { return *_pairs; }
  QAction& RemoveAction() { return *_removeAction; }
  QAction& JournalAction() { return *_journalAction; }
  QAction& ExpandAllAction() { return *_expandAllAction; }
  QAction& CollapseAllAction() { return *_collapseAllAction; }
  BusyProgress& Progress() { return *_progress; }
  QPlainTextEdit& TracePane() { return *_tracePane; }
  QPlainTextEdit& JournalPane() { return *_journalPane; }
  QLabel& Summary() { return *_summary; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildMenus();
  void BuildViews();
  // Runs a user's action on the host and shows its outcome.
  void Step(const std::function<void(sim::Host&)>& action);
  void ShowOutcome();
  void ShowTrace();
  void ShowJournal();
  void RemoveSelected();
  void ChooseFile();
  void SetJournalOn(bool on);
  void CloseSimulation();

  std::unique_ptr<plmsim::Simulation> _simulation;
  bool _finished = false;
  std::vector<std::string> _auditReports;
  std::size_t _journalShown = 0;  // lines of the host's journal in the pane
  std::string _path;
  // The trace lines still go to the trace's output (standard error, or the
  // file of --trace).
  sim::TraceCapture _trace{"PLMCopy", true};
  std::function<void(const QString&)> _showError;

  NavigatorTreeView* _tree = nullptr;
  NavigatorModel* _navigator = nullptr;
  std::unique_ptr<TreeViewBridge> _bridge;
  QListView* _pairView = nullptr;
  PairListModel* _pairs = nullptr;
  QTableView* _attributeView = nullptr;
  AttributeTableModel* _attributes = nullptr;
  ValueDelegate* _valueDelegate = nullptr;
  QLabel* _summary = nullptr;
  QPlainTextEdit* _tracePane = nullptr;
  QPlainTextEdit* _journalPane = nullptr;
  QAction* _removeAction = nullptr;
  QAction* _journalAction = nullptr;
  QAction* _expandAllAction = nullptr;
  QAction* _collapseAllAction = nullptr;
  BusyProgress* _progress = nullptr;
};

}  // namespace plmgui

#endif
