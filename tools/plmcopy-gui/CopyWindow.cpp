/*
 * Drives a host from a tree, two lists and some text panes. An expand, collapse, removal or
 * attribute edit goes through Step, which takes a snapshot, lets the host act, compares, records
 * the changes and has ShowOutcome refresh the views. Open loads first and replaces the shown
 * simulation, through OpenStructure, only when the load succeeds. The tree's expanded and
 * collapsed signals start steps unless the bridge is applying a change of the host's, which keeps
 * the two from calling each other in a circle. After Finish the simulation still exists, but Step
 * does nothing until another structure opens.
 */
#include "CopyWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <sstream>

#include "AboutDialog.h"
#include "BusyProgress.h"
#include "FindBar.h"
#include "NavigatorModel.h"
#include "OccurrenceDelegate.h"
#include "OperationModels.h"
#include "Printers.h"
#include "SelectionSync.h"
#include "Simulation.h"
#include "StatusLine.h"
#include "StructureLoading.h"
#include "StructureSearch.h"
#include "StructureSource.h"
#include "SubtreeExpansion.h"
#include "TreeViewBridge.h"
#include "ValueDelegate.h"
#include "WhyPane.h"
#include "sim/Host.h"
#include "sim/frame/Frame.h"
#include "sim/nav/Navigator.h"
#include "sim/nav/Occurrence.h"
#include "sim/nav/ProductStructure.h"
#include "sim/plm/Component.h"

namespace plmgui {

namespace {

// The panes keep the last lines only: an expand of a large structure writes
// a trace line per navigator text.
constexpr int kPaneLines = 5000;

// Joins the lines into one text and appends it once, since appendPlainText starts a new paragraph
// by itself. An empty list returns early: appending an empty text would leave a blank line in the
// pane.
void AppendLines(QPlainTextEdit& pane, const std::vector<std::string>& lines) {
  if (lines.empty()) return;
  const std::size_t first = lines.size() > kPaneLines ? lines.size() - kPaneLines : 0;
  QString text;
  for (std::size_t i = first; i < lines.size(); ++i) {
    if (i > first) text += QLatin1Char('\n');
    text += QString::fromStdString(lines[i]);
  }
  pane.appendPlainText(text);
  // The newest lines in sight, from their start, as a terminal shows them.
  pane.verticalScrollBar()->setValue(pane.verticalScrollBar()->maximum());
  pane.horizontalScrollBar()->setValue(0);
}

// The pane has no parent yet; the tab widget or layout that it is put in takes ownership.
QPlainTextEdit* MakeLinePane() {
  auto* pane = new QPlainTextEdit;
  pane->setReadOnly(true);
  // Past this count the widget drops lines from the top, so a long session does not grow the pane
  // without end.
  pane->setMaximumBlockCount(kPaneLines);
  pane->setLineWrapMode(QPlainTextEdit::NoWrap);
  return pane;
}

// The returned widget owns the label and the content through its layout. The Why Pane action
// counts on this wrapper: it hides the content's parent, and the title goes with it.
QWidget* Titled(const QString& title, QWidget* content) {
  auto* pane = new QWidget;
  auto* layout = new QVBoxLayout(pane);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new QLabel(title));
  layout->addWidget(content, 1);
  return pane;
}

// Where an occurrence stands in the navigator's order: its root, then its
// place among its father's children at each level.
std::vector<std::size_t> OrderKey(sim::Host& host, const sim::Occurrence& occurrence) {
  // A root of 0 and instances at positions 2 and 1 give {0, 2, 1}. Vectors compare element by
  // element and a prefix comes first, so a father sorts before his children and {0, 2, 1} before
  // {0, 10}.
  const StructurePlace place = PlaceOf(host, occurrence);
  std::vector<std::size_t> key{place.root};
  for (const sim::Component* instance : place.instances) key.push_back(instance->Position());
  return key;
}

}  // namespace

// The order matters: BuildMenus puts actions into the menus that BuildViews makes, and the focus
// and the first report need the tree and the status line.
CopyWindow::CopyWindow(QWidget* parent) : QMainWindow(parent) {
  SetErrorHandler(nullptr);
  BuildViews();
  BuildMenus();
  resize(1280, 760);
  // The keys go to the tree first: Enter, the arrows, Delete.
  _tree->setFocus();
  _status->ShowReport(QStringLiteral("no structure open: File > Open (Ctrl+O)"));
}

// Runs while the models, panes and bridge still exist: the child widgets are deleted later, by the
// base class, and CloseSimulation writes the last lines into them.
CopyWindow::~CopyWindow() { CloseSimulation(); }

void CopyWindow::BuildViews() {
  _navigator = new NavigatorModel(this);
  // The model keeps this address across structures; OpenStructure assigns an empty history to the
  // same member rather than making another object.
  _navigator->SetHistory(&_history);
  _tree = new NavigatorTreeView;
  // setModel gives the view a new selection model, so the connections to selectionModel() below
  // have to come after it.
  _tree->setModel(_navigator);
  _tree->setItemDelegate(new OccurrenceDelegate(*_navigator, _tree));
  _tree->setUniformRowHeights(true);
  _tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
  _tree->setSelectionBehavior(QAbstractItemView::SelectRows);
  _tree->setContextMenuPolicy(Qt::ActionsContextMenu);
  _tree->header()->setStretchLastSection(false);
  _tree->setColumnWidth(NavigatorModel::OccurrenceColumn, 300);
  _tree->setColumnWidth(NavigatorModel::HeldColumn, 70);
  _tree->setColumnWidth(NavigatorModel::ReasonColumn, 160);
  _bridge = std::make_unique<TreeViewBridge>(*_tree, *_navigator);
  // A column for a text name that the library wrote first is as wide as its
  // name, and selected in the rows that are: they stay whole rows.
  connect(_navigator, &QAbstractItemModel::columnsInserted, this,
          [this](const QModelIndex&, int first, int last) {
            for (int column = first; column <= last; ++column)
              _tree->resizeColumnToContents(column);
            // Each selected range is stretched over the new columns alone: rows 3 to 5 with column
            // 4 inserted add (3,4) to (5,4). The Select flag adds to the selection and clears
            // nothing.
            QItemSelection added;
            for (const QItemSelectionRange& range : _tree->selectionModel()->selection())
              added.select(_navigator->index(range.top(), first, range.parent()),
                           _navigator->index(range.bottom(), last, range.parent()));
            _tree->selectionModel()->select(added, QItemSelectionModel::Select);
          });
  // A host's expand makes the bridge expand the row, which emits this signal too; without the
  // test, that would start a second step for the same change.
  connect(_tree, &QTreeView::expanded, this, [this](const QModelIndex& index) {
    if (!ViewFollowsHost()) ExpandRow(index);
  });
  connect(_tree, &QTreeView::collapsed, this, [this](const QModelIndex& index) {
    if (!ViewFollowsHost()) CollapseRow(index);
  });
  // Both signals are needed: ShowWhy reads the current row and the selection, and either can
  // change without the other.
  connect(_tree->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this] { ShowWhy(); });
  connect(_tree->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this] { ShowWhy(); });

  // The tree's own keys: they act on its rows only while it has the keys.
  const auto treeAction = [this](const QString& text, const QList<QKeySequence>& keys,
                                 void (CopyWindow::*slot)()) {
    auto* action = new QAction(text, this);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(action, &QAction::triggered, this, slot);
    // A shortcut with this context works through the widgets that hold the action, so the tree
    // must hold it; the window is merely its parent.
    _tree->addAction(action);
    return action;
  };
  // Return is the main keyboard's key and Enter the keypad's; Qt tells them apart, so both are
  // listed.
  _toggleAction = treeAction(QStringLiteral("Expand or collapse"),
                             {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)},
                             &CopyWindow::ToggleCurrentRow);
  _copyAction = treeAction(QStringLiteral("Copy path"),
                           QKeySequence::keyBindings(QKeySequence::Copy), &CopyWindow::CopyPaths);
  _removeAction =
      treeAction(QStringLiteral("Remove branch"), QKeySequence::keyBindings(QKeySequence::Delete),
                 &CopyWindow::RemoveSelected);

  // Expand all and collapse all on the current row, with a tree browser's
  // keys; Qt's own expand-all key comes here too.
  _expandAllAction = new QAction(QStringLiteral("&Expand all"), this);
  _expandAllAction->setShortcut(Qt::Key_Asterisk);
  _collapseAllAction = new QAction(QStringLiteral("C&ollapse all"), this);
  _collapseAllAction->setShortcut(Qt::SHIFT | Qt::Key_Left);
  for (QAction* action : {_expandAllAction, _collapseAllAction}) {
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    _tree->addAction(action);
  }
  connect(_expandAllAction, &QAction::triggered, this,
          [this] { ExpandAll(_tree->currentIndex()); });
  connect(_collapseAllAction, &QAction::triggered, this,
          [this] { CollapseAll(_tree->currentIndex()); });
  connect(_tree, &NavigatorTreeView::ExpandAllPressed, _expandAllAction, &QAction::trigger);

  _find = new FindBar;
  connect(_find, &FindBar::NextRequested, this, [this] { FindNext(true); });
  connect(_find, &FindBar::PreviousRequested, this, [this] { FindNext(false); });
  connect(_find, &FindBar::Left, this, [this] { _tree->setFocus(); });
  auto* navigator = new QWidget;
  auto* navigatorLayout = new QVBoxLayout(navigator);
  navigatorLayout->setContentsMargins(0, 0, 0, 0);
  navigatorLayout->addWidget(_find);
  navigatorLayout->addWidget(_tree, 1);

  _top = new QSplitter(Qt::Horizontal);
  _top->setObjectName(QStringLiteral("top"));
  _top->addWidget(navigator);
  _top->addWidget(BuildOperationPane());
  // The factors share out the width gained or lost in a resize, three parts to the navigator and
  // two to the operation.
  _top->setStretchFactor(0, 3);
  _top->setStretchFactor(1, 2);
  _all = new QSplitter(Qt::Vertical);
  _all->setObjectName(QStringLiteral("all"));
  _all->addWidget(_top);
  _all->addWidget(BuildLowerPanes());
  _all->setSizes({430, 300});
  setCentralWidget(_all);
  // Comes after BuildOperationPane, which sets the pair and attribute pointers dereferenced here;
  // before it they are null.
  _sync = new SelectionSync(*_tree, *_navigator, *_pairView, *_pairs, *_attributeView, *_attributes,
                            this);

  _status = new StatusLine;
  setStatusBar(_status);
  connect(_status, &StatusLine::WarningsRequested, this, [this] { ShowLoadWarnings(); });
  _progress = new BusyProgress;
  // A permanent widget sits at the bar's right end, where temporary messages do not cover it.
  _status->addPermanentWidget(_progress);
}

// Both models belong to the window and are filled by Refresh, after each step and when a structure
// opens; they are emptied when it closes.
QWidget* CopyWindow::BuildOperationPane() {
  _summary = new QLabel;
  _pairs = new PairListModel(this);
  _pairView = new QListView;
  _pairView->setModel(_pairs);
  _pairView->setUniformItemSizes(true);
  _pairView->setSelectionMode(QAbstractItemView::ExtendedSelection);
  _attributes = new AttributeTableModel(this);
  _attributeView = new QTableView;
  _attributeView->setModel(_attributes);
  _attributeView->setSelectionBehavior(QAbstractItemView::SelectRows);
  _valueDelegate = new ValueDelegate(this);
  _attributeView->setItemDelegate(_valueDelegate);
  _attributeView->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  _attributeView->verticalHeader()->setDefaultSectionSize(22);
  // An edit does not end in the table: it becomes a step through SetAttribute, and the refresh
  // after that step shows the value that the host then holds.
  connect(_attributes, &AttributeTableModel::SetRequested, this,
          [this](const QString& component, const QString& name, short value) {
            SetAttribute(component.toStdString(), name.toStdString(), value);
          });

  auto* operation = new QWidget;
  auto* layout = new QVBoxLayout(operation);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(_summary);
  layout->addWidget(new QLabel(QStringLiteral("pairs, in the operation's order")));
  layout->addWidget(_pairView, 1);
  layout->addWidget(new QLabel(QStringLiteral("attributes (edit a value: the operation sets it)")));
  layout->addWidget(_attributeView, 2);
  return operation;
}

QWidget* CopyWindow::BuildLowerPanes() {
  _why = new WhyPane;
  _tracePane = MakeLinePane();
  _journalPane = MakeLinePane();
  // A placeholder is visible only while the pane is empty, so it goes with the first line written
  // and does not come back when recording stops.
  _journalPane->setPlaceholderText(
      QStringLiteral("The host's journal is off: View > Record the host's calls."));
  auto* panes = new QTabWidget;
  panes->addTab(_tracePane, QStringLiteral("trace"));
  panes->addTab(_journalPane, QStringLiteral("host's calls"));
  _bottom = new QSplitter(Qt::Horizontal);
  _bottom->setObjectName(QStringLiteral("bottom"));
  _bottom->addWidget(Titled(QStringLiteral("why: the selected row"), _why));
  _bottom->addWidget(panes);
  // The why pane's lines are some 90 characters long.
  _bottom->setSizes({760, 520});
  return _bottom;
}

// The tree's actions are shared with the menus, not copied, so a menu entry and its key run the
// same slot and are enabled together.
void CopyWindow::BuildMenus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  file->addAction(QStringLiteral("&Open..."), QKeySequence::Open, this, [this] { ChooseFile(); });
  _recentMenu = file->addMenu(QStringLiteral("Open &Recent"));
  _reloadAction =
      file->addAction(QStringLiteral("Re&load"), QKeySequence::Refresh, this, [this] { Reload(); });
  _warningsAction =
      file->addAction(QStringLiteral("Load &Warnings..."), this, [this] { ShowLoadWarnings(); });
  file->addSeparator();
  file->addAction(QStringLiteral("&Quit"), QKeySequence::Quit, this, [this] { close(); });
  QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
  edit->addAction(QStringLiteral("&Find..."), QKeySequence::Find, this, [this] { _find->Focus(); });
  edit->addAction(QStringLiteral("Find &Next"), QKeySequence::FindNext, this,
                  [this] { FindNext(true); });
  edit->addAction(QStringLiteral("Find &Previous"), QKeySequence::FindPrevious, this,
                  [this] { FindNext(false); });
  edit->addSeparator();
  edit->addAction(_toggleAction);
  edit->addAction(_copyAction);
  edit->addAction(_removeAction);
  QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
  view->addActions({_expandAllAction, _collapseAllAction});
  view->addSeparator();
  QAction* whyAction = view->addAction(QStringLiteral("&Why Pane"));
  whyAction->setCheckable(true);
  whyAction->setChecked(true);
  // The parent is the wrapper that Titled made, so the title is hidden and shown along with the
  // pane.
  connect(whyAction, &QAction::toggled, this,
          [this](bool on) { _why->parentWidget()->setVisible(on); });
  _journalAction = view->addAction(QStringLiteral("Record the host's &calls"));
  _journalAction->setCheckable(true);
  // With no structure open, the tick alone changes; OpenStructure reads it and applies it to the
  // new host.
  connect(_journalAction, &QAction::toggled, this, [this](bool on) {
    // The journal is switched before Mark runs, because Mark writes to the journal pane only while
    // the journal is on.
    SetJournalOn(on);
    if (on && _simulation) Mark("recording the host's calls on " + plmsim::StructureName(_path));
  });
  QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
  help->addAction(QStringLiteral("&About plmcopy-gui"), QKeySequence::HelpContents, this,
                  [this] { ShowAbout(*this); });
  FillRecentMenu();
  // Both wait for OpenStructure, which enables reload for good and the warnings when the load gave
  // some.
  _reloadAction->setEnabled(false);
  _warningsAction->setEnabled(false);
}

// Called after the constructor, as the splitters must exist to be restored. The recent menu was
// first filled from settings that held nothing, so it is filled again.
void CopyWindow::KeepSettingsIn(QSettings* settings) {
  _settings = WindowSettings(settings);
  _settings.RestoreWindow(*this, Splitters());
  FillRecentMenu();
}

// Restoring and saving share this one list, so both see the same splitters in the same order.
std::vector<QSplitter*> CopyWindow::Splitters() const { return {_top, _bottom, _all}; }

// Rebuilds the menu from the settings, and has to be called after every change to the list there.
// Each entry captures its own copy of the path, which outlives the local list.
void CopyWindow::FillRecentMenu() {
  _recentMenu->clear();
  const QStringList recent = _settings.RecentFiles();
  for (const QString& path : recent)
    _recentMenu->addAction(path, this, [this, path] { Open(path.toStdString()); });
  if (!recent.isEmpty()) _recentMenu->addSeparator();
  QAction* clear = _recentMenu->addAction(QStringLiteral("&Clear the List"), this, [this] {
    _settings.ClearRecentFiles();
    FillRecentMenu();
  });
  clear->setEnabled(!recent.isEmpty());
}

// An empty handler restores the message box, which blocks until the user closes it; a script or
// test can pass one that does not wait.
void CopyWindow::SetErrorHandler(std::function<void(const QString&)> handler) {
  if (handler) {
    _showError = std::move(handler);
    return;
  }
  _showError = [this](const QString& message) {
    QMessageBox::critical(this, QStringLiteral("plmcopy-gui"), message);
  };
}

bool CopyWindow::ViewFollowsHost() const { return _bridge->Applying(); }

sim::Host* CopyWindow::GetHost() { return _simulation ? &_simulation->GetHost() : nullptr; }

// Until OpenStructure is called nothing of the shown structure is touched, so a cancelled or
// failed load returns false with the old one still in use.
bool CopyWindow::Open(const std::string& path) {
  const BusyCursor busy;
  LoadOutcome loaded = LoadWithProgress(*_progress, path);
  if (loaded.result == LoadOutcome::Result::Cancelled) {
    _status->ShowReport(QStringLiteral("cancelled the load of ") +
                        QString::fromStdString(plmsim::StructureName(path)));
    return false;
  }
  // Printed before the result is tested for failure, so a file that fails to load still reports
  // the warnings it gave first; a cancelled load prints none.
  for (const std::string& warning : loaded.warnings)
    std::fprintf(stderr, "warning: %s\n", warning.c_str());
  if (loaded.result == LoadOutcome::Result::Failed) {
    _showError(QString::fromStdString(loaded.error));
    return false;
  }
  // The host is made here, on the window's thread, which its objects and
  // the library's handlers belong to.
  OpenStructure(loaded.structure, path, loaded.warnings);
  return true;
}

void CopyWindow::OpenStructure(const sim::ProductStructure& structure, const std::string& path,
                               const std::vector<std::string>& warnings) {
  // Worked out first, since the next lines reset _simulation and overwrite _path, the two things
  // it compares with.
  const bool again = _simulation && path == _path;
  // Closing first also moves the old structure's last trace and audit lines into the pane, above
  // the mark that announces the new one.
  CloseSimulation();
  _simulation = std::make_unique<plmsim::Simulation>(structure);
  // While this stays true, Step and Finish return at once, so the new simulation would accept no
  // action and never be finished.
  _finished = false;
  _journalShown = 0;
  // On a reload, path is a reference to _path itself. Assigning it to itself is harmless, but
  // clearing _path anywhere above would lose the name.
  _path = path;
  _history = plmsim::PairHistory();
  // The search was built on the previous host; if it were kept, finding the same text again would
  // use a host that is gone.
  _search.reset();
  sim::Host& host = _simulation->GetHost();
  host.GetFrame().CopyWindow().View()->SetDelegate(_bridge.get());
  // A new host has to be told the setting, and before Mark below, or the journal pane would miss
  // its heading.
  SetJournalOn(_journalAction->isChecked());
  _navigator->SetHost(&host);
  const std::string name = plmsim::StructureName(path);
  Mark((again ? "reloaded " : "opened ") + name);
  _loadWarnings.clear();
  std::vector<std::string> lines;
  for (const std::string& warning : warnings) {
    _loadWarnings << QString::fromStdString(warning);
    lines.push_back("warning: " + warning);
  }
  AppendLines(*_tracePane, lines);
  _status->ShowWarnings(static_cast<int>(warnings.size()));
  _warningsAction->setEnabled(!warnings.empty());
  _reloadAction->setEnabled(true);
  // No Step surrounds this: there is no earlier state of this host to compare with, so the report
  // line is written by hand below.
  ShowOutcome();
  _status->ShowReport(QString::fromStdString((again ? "reloaded " : "opened ") + name));
  setWindowTitle(QStringLiteral("plmcopy-gui: ") + QString::fromStdString(name));
  // An empty path means the built-in sample, which has no file to list among the recent ones.
  if (!path.empty()) {
    _settings.FileOpened(QString::fromStdString(path));
    FillRecentMenu();
  }
}

// Opens by path, so the file is read anew; if that load fails, the structure shown stays.
bool CopyWindow::Reload() { return _simulation && Open(_path); }

void CopyWindow::Mark(const std::string& what) {
  const std::vector<std::string> mark{"=== " + what + " ==="};
  AppendLines(*_tracePane, mark);
  if (GetHost() && GetHost()->GetJournal().On()) AppendLines(*_journalPane, mark);
}

// Acts once per structure: a second call, such as the destructor's after a close, gives an empty
// list even if the first one gave reports. AuditReports keeps them all.
std::vector<std::string> CopyWindow::Finish() {
  if (!_simulation || _finished) return {};
  _finished = true;
  std::vector<std::string> reports = _simulation->Finish();
  std::vector<std::string> lines;
  lines.reserve(reports.size());
  for (const std::string& report : reports) lines.push_back("host audit: " + report);
  _auditReports.insert(_auditReports.end(), reports.begin(), reports.end());
  // The end of the manager may write trace lines itself; they are shown first, so that the audit's
  // lines follow them.
  ShowTrace();
  AppendLines(*_tracePane, lines);
  return reports;
}

// The order is strict: Finish needs the simulation, then the models and the why pane let go of the
// host, and only then is it destroyed. Otherwise they would point into freed memory.
void CopyWindow::CloseSimulation() {
  if (!_simulation) return;
  Finish();
  _navigator->SetHost(nullptr);
  _pairs->Refresh(nullptr);
  _attributes->Refresh(nullptr);
  _why->Show(nullptr, nullptr, nullptr);
  _simulation.reset();
}

// The window's object may outlive its closing, so the command ends here and not just in the
// destructor, where Finish then finds nothing left to do.
void CopyWindow::closeEvent(QCloseEvent* event) {
  _settings.SaveWindow(*this, Splitters());
  Finish();
  event->accept();
}

// The one way for user actions to change the host. The cursor and the batch last until the
// function returns, so they cover the refresh of the views as well as the action.
void CopyWindow::Step(const std::function<void(sim::Host&)>& action) {
  if (!_simulation || _finished) return;
  const BusyCursor busy;
  const TreeViewBridge::Batch batch(*_bridge);
  sim::Host& host = _simulation->GetHost();
  // Taken before anything moves: the report line and the history both come from comparing the host
  // with this state.
  const plmsim::HostSnapshot before = plmsim::TakeSnapshot(host);
  _navigator->BeginStep();
  action(host);
  const plmsim::StepChanges changes = plmsim::CompareWithNow(host, before);
  // Recorded before ShowOutcome, because the why pane that it refreshes reads the history and
  // would otherwise lag one step behind.
  _history.Record(changes);
  ShowOutcome();
  _status->ShowReport(QString::fromStdString(plmsim::ReportLine(changes)));
}

// Serves both a step and a newly opened structure. EndStep comes first, so the navigator is up to
// date before the why pane and the selection sync read its rows.
void CopyWindow::ShowOutcome() {
  sim::Host* host = GetHost();
  _navigator->EndStep();
  _pairs->Refresh(host);
  _attributes->Refresh(host);
  if (host) {
    std::ostringstream summary;
    plmsim::PrintSummary(*host, summary);
    _summary->setText(QString::fromStdString(summary.str()).trimmed());
  }
  ShowTrace();
  ShowJournal();
  ShowWhy();
  // The lists' rows are new: they select again what the tree selects.
  _sync->FollowTree();
}

// The capture belongs to the window, so it is emptied once shown; that is what keeps a line from
// appearing twice.
void CopyWindow::ShowTrace() {
  AppendLines(*_tracePane, _trace.Lines());
  _trace.Clear();
}

void CopyWindow::ShowJournal() {
  sim::Host* host = GetHost();
  if (!host || !host->GetJournal().On()) return;
  // The journal is the host's: a command may clear it, so it is read from
  // where the pane left it, never cleared here.
  const std::vector<std::string>& lines = host->GetJournal().Lines();
  if (_journalShown > lines.size()) _journalShown = 0;
  AppendLines(*_journalPane,
              std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(_journalShown),
                                       lines.end()));
  _journalShown = lines.size();
}

void CopyWindow::ShowWhy() {
  // The current row, else the first selected one (a script selects rows).
  sim::Occurrence* shown = _navigator->OccurrenceAt(_tree->currentIndex());
  // The current row can be unselected, for instance after a Ctrl+click. Then the first range of
  // the selection decides, in the selection's own order, which need not be the topmost row; with
  // no selection the current row stays.
  if (!_tree->selectionModel()->isSelected(_tree->currentIndex())) {
    const QItemSelection selection = _tree->selectionModel()->selection();
    shown =
        selection.isEmpty() ? shown : _navigator->OccurrenceAt(selection.constFirst().topLeft());
  }
  _why->Show(GetHost(), shown, &_history);
}

void CopyWindow::SetJournalOn(bool on) {
  sim::Host* host = GetHost();
  if (!host) return;
  if (on)
    host->GetJournal().Enable();
  else
    host->GetJournal().Disable();
}

// Reached from the view's signal or called directly. The host is addressed by path, and a row
// without an occurrence makes no step.
void CopyWindow::ExpandRow(const QModelIndex& index) {
  sim::Occurrence* occurrence = _navigator->OccurrenceAt(index);
  if (!occurrence) return;
  const std::string path = occurrence->Path();
  // Children hang under column 0 in the tree, while index may name another column of the row.
  const QModelIndex row = index.siblingAtColumn(0);
  Step([&](sim::Host& host) {
    host.Expand(path);
    // The children that the host built the first time become rows at once.
    if (_navigator->canFetchMore(row)) _navigator->fetchMore(row);
  });
}

void CopyWindow::CollapseRow(const QModelIndex& index) {
  sim::Occurrence* occurrence = _navigator->OccurrenceAt(index);
  if (!occurrence) return;
  const std::string path = occurrence->Path();
  Step([&](sim::Host& host) { host.Collapse(path); });
}

void CopyWindow::ExpandAll(const QModelIndex& index) {
  OnSubtree(index, &SubtreeExpansion::ExpandAll);
}

void CopyWindow::CollapseAll(const QModelIndex& index) {
  OnSubtree(index, &SubtreeExpansion::CollapseAll);
}

// The whole walk is one step, so it gives one report line and one entry in the history however
// many rows it touches. The Running test matters because the loop handles events, and a second
// walk must not start inside the first.
void CopyWindow::OnSubtree(const QModelIndex& index,
                           int (SubtreeExpansion::*walk)(sim::Occurrence&)) {
  sim::Occurrence* top = _navigator->OccurrenceAt(index);
  if (!top || _progress->Running()) return;
  Step([&](sim::Host& host) {
    SubtreeExpansion expansion(host, *_navigator, *_tree, *_bridge, *_progress);
    (expansion.*walk)(*top);
  });
}

// The paths are copied out before the step, so nothing here holds an occurrence while the host
// removes them. All go in one call and count as one step.
void CopyWindow::RemoveSelected() {
  std::vector<std::string> paths;
  for (const sim::Occurrence* occurrence :
       _navigator->OccurrencesIn(_tree->selectionModel()->selection()))
    paths.push_back(occurrence->Path());
  if (paths.empty()) return;
  Step([&](sim::Host& host) { host.Remove(paths); });
}

void CopyWindow::SetAttribute(const std::string& componentId, const std::string& name,
                              short value) {
  Step([&](sim::Host& host) { host.SetAttribute(componentId, name, value); });
}

// Works through the view alone: its expanded or collapsed signal then calls ExpandRow or
// CollapseRow, so the key and a click on the row's arrow take the same path.
void CopyWindow::ToggleCurrentRow() {
  const QModelIndex row = _tree->currentIndex().siblingAtColumn(0);
  const sim::Occurrence* occurrence = _navigator->OccurrenceAt(row);
  // A part has nothing to show: no expand for it.
  if (!occurrence || NavigatorModel::IsLeaf(*occurrence)) return;
  if (_tree->isExpanded(row))
    _tree->collapse(row);
  else
    _tree->expand(row);
}

void CopyWindow::CopyPaths() {
  sim::Host* host = GetHost();
  if (!host) return;
  std::vector<std::pair<std::vector<std::size_t>, std::string>> rows;
  for (const sim::Occurrence* occurrence :
       _navigator->OccurrencesIn(_tree->selectionModel()->selection()))
    rows.emplace_back(OrderKey(*host, *occurrence), occurrence->Path());
  if (rows.empty()) return;
  // In the navigator's order, whatever the order of the clicks.
  std::sort(rows.begin(), rows.end());
  QStringList paths;
  for (const auto& row : rows) paths << QString::fromStdString(row.second);
  QGuiApplication::clipboard()->setText(paths.join(QLatin1Char('\n')));
  // The note replaces the temporary message for 3000 milliseconds; copying changes nothing in the
  // host, so it runs without a step.
  _status->showMessage(paths.size() == 1 ? QStringLiteral("copied ") + paths.constFirst()
                                         : QStringLiteral("copied %1 paths").arg(paths.size()),
                       3000);
}

// Looks from the current row, which GoTo moves to each match; that is how repeated calls walk
// through the matches. An empty text just puts the focus in the find box.
bool CopyWindow::FindNext(bool forward) {
  sim::Host* host = GetHost();
  if (!host) return false;
  const QString text = _find->Text();
  if (text.isEmpty()) {
    _find->Focus();
    return false;
  }
  // One search serves as long as the text stays the same; a new text or a newly opened structure
  // makes another.
  if (!_search || _search->Text() != text) _search = std::make_unique<StructureSearch>(*host, text);
  std::optional<StructurePlace> from;
  if (const sim::Occurrence* current = _navigator->OccurrenceAt(_tree->currentIndex()))
    from = PlaceOf(*host, *current);
  // A null start tells the search that there is no current row.
  const std::optional<StructurePlace> match =
      forward ? _search->Next(from ? &*from : nullptr) : _search->Previous(from ? &*from : nullptr);
  if (!match) {
    _find->ShowFound(QStringLiteral("no id or alias holds \"%1\"").arg(text), false);
    return false;
  }
  GoTo(*match);
  _find->ShowFound(QString::fromStdString(match->Path(*host)), true);
  return true;
}

// Walks from the root to the match, opening collapsed rows on the way. For root 0 and instances at
// positions 2 and 1, it opens the root, takes its child 2, opens that and takes its child 1, which
// is selected but not itself expanded.
void CopyWindow::GoTo(const StructurePlace& place) {
  sim::Host& host = *GetHost();
  sim::Occurrence* occurrence = host.GetNavigator().Roots()[place.root];
  for (const sim::Component* instance : place.instances) {
    const QModelIndex row = _navigator->IndexOf(occurrence);
    // The user's expand, through the view: its signal makes the step.
    if (!_tree->isExpanded(row)) _tree->expand(row);
    // The expand above has run its whole step by now, so the children are normally there. If the
    // host built none, or Finish has ended the steps, the walk stops and the current row stays as
    // it was.
    if (!occurrence->Built()) return;
    occurrence = occurrence->Children()[instance->Position()];
  }
  const QModelIndex row = _navigator->IndexOf(occurrence);
  // Selects the whole row and drops the earlier selection; the change signals then refresh the why
  // pane.
  _tree->selectionModel()->setCurrentIndex(
      row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  _tree->scrollTo(row);
}

// open() returns at once and the dialog deletes itself when closed, so no pointer to it may be
// kept. Each call makes a new one.
void CopyWindow::ShowLoadWarnings() {
  if (_loadWarnings.isEmpty()) return;
  auto* dialog = new QDialog(this);
  dialog->setObjectName(QStringLiteral("loadWarnings"));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowTitle(QStringLiteral("plmcopy-gui: load warnings"));
  auto* layout = new QVBoxLayout(dialog);
  layout->addWidget(
      new QLabel(QStringLiteral("Loading %1 gave %2 (each such part shows as a leaf):")
                     .arg(QString::fromStdString(plmsim::StructureName(_path)))
                     .arg(_loadWarnings.size() == 1
                              ? QStringLiteral("one warning")
                              : QStringLiteral("%1 warnings").arg(_loadWarnings.size()))));
  // The line limit of the other panes holds here too: of more than 5000 warnings, the last 5000
  // are listed.
  auto* list = MakeLinePane();
  list->setPlainText(_loadWarnings.join(QLatin1Char('\n')));
  layout->addWidget(list);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
  // The Close button has the reject role, so it emits rejected and not accepted.
  connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  layout->addWidget(buttons);
  dialog->resize(720, 260);
  dialog->open();
}

void CopyWindow::ChooseFile() {
  const QString path = QFileDialog::getOpenFileName(
      this, QStringLiteral("Open a product structure"), _settings.LastFolder(),
      QStringLiteral("Structure files (*.json *.stp *.step *.p21);;All files (*)"));
  // A cancelled file dialog gives an empty path, which must not reach Open: there it would load
  // the built-in sample.
  if (!path.isEmpty()) Open(path.toStdString());
}

}  // namespace plmgui
