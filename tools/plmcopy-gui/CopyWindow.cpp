#include "CopyWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTreeView>
#include <QVBoxLayout>
#include <sstream>

#include "BusyProgress.h"
#include "NavigatorModel.h"
#include "NavigatorTreeView.h"
#include "OperationModels.h"
#include "Printers.h"
#include "Simulation.h"
#include "StructureSource.h"
#include "SubtreeExpansion.h"
#include "TreeViewBridge.h"
#include "ValueDelegate.h"
#include "sim/Host.h"
#include "sim/frame/Frame.h"
#include "sim/nav/Occurrence.h"
#include "sim/nav/ProductStructure.h"

namespace plmgui {

namespace {

// The panes keep the last lines only: an expand of a large structure writes
// a trace line per navigator text.
constexpr int kPaneLines = 5000;

void AppendLines(QPlainTextEdit& pane, const std::vector<std::string>& lines) {
  if (lines.empty()) return;
  const std::size_t first = lines.size() > kPaneLines ? lines.size() - kPaneLines : 0;
  QString text;
  for (std::size_t i = first; i < lines.size(); ++i) {
    if (i > first) text += QLatin1Char('\n');
    text += QString::fromStdString(lines[i]);
  }
  pane.appendPlainText(text);
  // The newest lines in sight, as a terminal shows them.
  pane.verticalScrollBar()->setValue(pane.verticalScrollBar()->maximum());
}

}  // namespace

CopyWindow::CopyWindow(QWidget* parent) : QMainWindow(parent) {
  SetErrorHandler(nullptr);
  BuildViews();
  BuildMenus();
  resize(1280, 760);
}

CopyWindow::~CopyWindow() { CloseSimulation(); }

void CopyWindow::BuildViews() {
  _navigator = new NavigatorModel(this);
  _tree = new NavigatorTreeView;
  _tree->setModel(_navigator);
  _tree->setUniformRowHeights(true);
  _tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
  _tree->setSelectionBehavior(QAbstractItemView::SelectRows);
  _tree->setContextMenuPolicy(Qt::ActionsContextMenu);
  _tree->header()->setStretchLastSection(false);
  _tree->setColumnWidth(NavigatorModel::OccurrenceColumn, 260);
  _bridge = std::make_unique<TreeViewBridge>(*_tree, *_navigator);
  // A column for a text name that the library wrote first is as wide as its name.
  connect(_navigator, &QAbstractItemModel::columnsInserted, this,
          [this](const QModelIndex&, int first, int last) {
            for (int column = first; column <= last; ++column)
              _tree->resizeColumnToContents(column);
          });
  connect(_tree, &QTreeView::expanded, this, [this](const QModelIndex& index) {
    if (!ViewFollowsHost()) ExpandRow(index);
  });
  connect(_tree, &QTreeView::collapsed, this, [this](const QModelIndex& index) {
    if (!ViewFollowsHost()) CollapseRow(index);
  });

  _removeAction = new QAction(QStringLiteral("Remove branch"), this);
  _removeAction->setShortcut(QKeySequence::Delete);
  _removeAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  connect(_removeAction, &QAction::triggered, this, [this] { RemoveSelected(); });
  _tree->addAction(_removeAction);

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
  _progress = new BusyProgress;
  statusBar()->addPermanentWidget(_progress);

  _summary = new QLabel;
  _pairs = new PairListModel(this);
  _pairView = new QListView;
  _pairView->setModel(_pairs);
  _pairView->setUniformItemSizes(true);
  _attributes = new AttributeTableModel(this);
  _attributeView = new QTableView;
  _attributeView->setModel(_attributes);
  _valueDelegate = new ValueDelegate(this);
  _attributeView->setItemDelegate(_valueDelegate);
  _attributeView->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  _attributeView->verticalHeader()->setDefaultSectionSize(22);
  connect(_attributes, &AttributeTableModel::SetRequested, this,
          [this](const QString& component, const QString& name, short value) {
            SetAttribute(component.toStdString(), name.toStdString(), value);
          });

  auto* operation = new QWidget;
  auto* operationLayout = new QVBoxLayout(operation);
  operationLayout->setContentsMargins(0, 0, 0, 0);
  operationLayout->addWidget(_summary);
  operationLayout->addWidget(new QLabel(QStringLiteral("pairs, in the operation's order")));
  operationLayout->addWidget(_pairView, 1);
  operationLayout->addWidget(
      new QLabel(QStringLiteral("attributes (edit a value: the operation sets it)")));
  operationLayout->addWidget(_attributeView, 2);

  _tracePane = new QPlainTextEdit;
  _tracePane->setReadOnly(true);
  _tracePane->setMaximumBlockCount(kPaneLines);
  _tracePane->setLineWrapMode(QPlainTextEdit::NoWrap);
  _journalPane = new QPlainTextEdit;
  _journalPane->setReadOnly(true);
  _journalPane->setMaximumBlockCount(kPaneLines);
  _journalPane->setLineWrapMode(QPlainTextEdit::NoWrap);
  _journalPane->setPlaceholderText(
      QStringLiteral("The host's journal is off: View > Record the host's calls."));
  auto* panes = new QTabWidget;
  panes->addTab(_tracePane, QStringLiteral("trace"));
  panes->addTab(_journalPane, QStringLiteral("host's calls"));

  auto* top = new QSplitter(Qt::Horizontal);
  top->addWidget(_tree);
  top->addWidget(operation);
  top->setStretchFactor(0, 3);
  top->setStretchFactor(1, 2);
  auto* all = new QSplitter(Qt::Vertical);
  all->addWidget(top);
  all->addWidget(panes);
  all->setStretchFactor(0, 3);
  all->setStretchFactor(1, 1);
  setCentralWidget(all);
}

void CopyWindow::BuildMenus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  file->addAction(QStringLiteral("&Open..."), QKeySequence::Open, this, [this] { ChooseFile(); });
  file->addAction(QStringLiteral("&Reload"), QKeySequence::Refresh, this, [this] { Reload(); });
  file->addSeparator();
  file->addAction(QStringLiteral("&Quit"), QKeySequence::Quit, this, [this] { close(); });
  QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
  edit->addAction(_removeAction);
  QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
  view->addActions({_expandAllAction, _collapseAllAction});
  view->addSeparator();
  _journalAction = view->addAction(QStringLiteral("Record the host's &calls"));
  _journalAction->setCheckable(true);
  connect(_journalAction, &QAction::toggled, this, [this](bool on) { SetJournalOn(on); });
}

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

bool CopyWindow::Open(const std::string& path) {
  const BusyCursor busy;
  sim::ProductStructure structure;
  std::string error;
  if (!plmsim::LoadStructure(path, structure, error)) {
    _showError(QString::fromStdString(error));
    return false;
  }
  OpenStructure(structure, path);
  return true;
}

void CopyWindow::OpenStructure(const sim::ProductStructure& structure, const std::string& path) {
  CloseSimulation();
  _simulation = std::make_unique<plmsim::Simulation>(structure);
  _finished = false;
  _journalShown = 0;
  _path = path;
  sim::Host& host = _simulation->GetHost();
  host.GetFrame().CopyWindow().View()->SetDelegate(_bridge.get());
  SetJournalOn(_journalAction->isChecked());
  _navigator->SetHost(&host);
  ShowOutcome();
  setWindowTitle(QStringLiteral("plmcopy-gui: ") +
                 QString::fromStdString(plmsim::StructureName(path)));
}

std::vector<std::string> CopyWindow::Finish() {
  if (!_simulation || _finished) return {};
  _finished = true;
  std::vector<std::string> reports = _simulation->Finish();
  std::vector<std::string> lines;
  lines.reserve(reports.size());
  for (const std::string& report : reports) lines.push_back("host audit: " + report);
  _auditReports.insert(_auditReports.end(), reports.begin(), reports.end());
  ShowTrace();
  AppendLines(*_tracePane, lines);
  return reports;
}

void CopyWindow::CloseSimulation() {
  if (!_simulation) return;
  Finish();
  _navigator->SetHost(nullptr);
  _pairs->Refresh(nullptr);
  _attributes->Refresh(nullptr);
  _simulation.reset();
}

void CopyWindow::closeEvent(QCloseEvent* event) {
  Finish();
  event->accept();
}

void CopyWindow::Step(const std::function<void(sim::Host&)>& action) {
  if (!_simulation || _finished) return;
  const BusyCursor busy;
  const TreeViewBridge::Batch batch(*_bridge);
  _navigator->BeginStep();
  action(_simulation->GetHost());
  ShowOutcome();
}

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
}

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

void CopyWindow::SetJournalOn(bool on) {
  sim::Host* host = GetHost();
  if (!host) return;
  if (on)
    host->GetJournal().Enable();
  else
    host->GetJournal().Disable();
}

void CopyWindow::ExpandRow(const QModelIndex& index) {
  sim::Occurrence* occurrence = _navigator->OccurrenceAt(index);
  if (!occurrence) return;
  const std::string path = occurrence->Path();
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
  sim::Occurrence* top = _navigator->OccurrenceAt(index);
  if (!top || _progress->Running()) return;
  Step([&](sim::Host& host) {
    SubtreeExpansion(host, *_navigator, *_tree, *_bridge, *_progress).ExpandAll(*top);
  });
}

void CopyWindow::CollapseAll(const QModelIndex& index) {
  sim::Occurrence* top = _navigator->OccurrenceAt(index);
  if (!top || _progress->Running()) return;
  Step([&](sim::Host& host) {
    SubtreeExpansion(host, *_navigator, *_tree, *_bridge, *_progress).CollapseAll(*top);
  });
}

void CopyWindow::RemoveSelected() {
  std::vector<std::string> paths;
  for (const QModelIndex& row : _tree->selectionModel()->selectedRows())
    if (sim::Occurrence* occurrence = _navigator->OccurrenceAt(row))
      paths.push_back(occurrence->Path());
  if (paths.empty()) return;
  Step([&](sim::Host& host) { host.Remove(paths); });
}

void CopyWindow::SetAttribute(const std::string& componentId, const std::string& name,
                              short value) {
  Step([&](sim::Host& host) { host.SetAttribute(componentId, name, value); });
}

void CopyWindow::ChooseFile() {
  const QString path = QFileDialog::getOpenFileName(
      this, QStringLiteral("Open a product structure"), QString(),
      QStringLiteral("Structure files (*.json *.stp *.step *.p21);;All files (*)"));
  if (!path.isEmpty()) Open(path.toStdString());
}

}  // namespace plmgui
