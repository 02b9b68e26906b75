// The copy window at scale: a root with N children, each a reference of its
// own, shown in a fresh window per run and driven as a user drives it:
//
//   gui_expand [N, default 100000] [RUNS, default 3] [STEPS, default all]
//
// STEPS is a comma-separated choice of
//   expand    the first expand of the root (the view's expand, as a click)
//   reexpand  the root collapsed (not timed) and expanded again
//   remove    every child selected and removed with the remove action
//   all       expand all on the root, in a window of its own (the key *)
// each timed from the action until the window has laid out and painted
// what it changed. For comparison, the first expand and the re-expand
// through the host alone, without the window. Making the structure and
// opening the window are setup.
#include <QApplication>
#include <QItemSelectionModel>
#include <QTreeView>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "CopyWindow.h"
#include "QUVPLMCopyRLKNavManager.h"
#include "Scenarios.h"
#include "Simulation.h"
#include "sim/Host.h"
#include "sim/nav/ProductStructure.h"
#include "sim/plm/Operation.h"
#include "sim/plm/Plm.h"

namespace {

using Clock = std::chrono::steady_clock;

const char* const kSteps[] = {"expand", "reexpand", "remove", "all"};

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

bool Check(bool holds, const char* what) {
  if (!holds) std::fprintf(stderr, "gui_expand: %s\n", what);
  return holds;
}

// Runs the action, then lets the window lay out and paint.
double Timed(const std::function<void()>& action) {
  const Clock::time_point start = Clock::now();
  action();
  QApplication::processEvents();
  return SecondsSince(start);
}

class Run {
 public:
  Run(const sim::ProductStructure& structure, int children) : _children(children) {
    _window.OpenStructure(structure, "wide");
    _window.show();
    QApplication::processEvents();
  }

  QModelIndex Root() { return _window.NavigatorView().model()->index(0, 0); }
  std::size_t Pairs() { return _window.GetHost()->GetPlm().GetOperation().PairCount(); }
  bool Expanded() {
    return Check(Pairs() == static_cast<std::size_t>(_children) + 1 &&
                     _window.NavigatorView().model()->rowCount(Root()) == _children &&
                     _window.NavigatorView().isExpanded(Root()),
                 "the root is not expanded with every child in the operation");
  }

  double Expand() {
    return Timed([this] { _window.NavigatorView().expand(Root()); });
  }
  double Reexpand() {
    _window.NavigatorView().collapse(Root());
    QApplication::processEvents();
    return Expand();
  }
  double ExpandAll() {
    _window.NavigatorView().setCurrentIndex(Root());
    return Timed([this] { _window.ExpandAllAction().trigger(); });
  }
  double RemoveChildren() {
    const QAbstractItemModel& model = *_window.NavigatorView().model();
    const QItemSelection children(model.index(0, 0, Root()), model.index(_children - 1, 0, Root()));
    _window.NavigatorView().selectionModel()->select(
        children, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    return Timed([this] { _window.RemoveAction().trigger(); });
  }

  bool Finish() { return Check(_window.Finish().empty(), "the host's audit found faults"); }

 private:
  int _children;
  plmgui::CopyWindow _window;
};

double HostAlone(const sim::ProductStructure& structure, bool again) {
  plmsim::Simulation simulation(structure);
  sim::Host& host = simulation.GetHost();
  if (again) {
    host.Expand("Root");
    host.Collapse("Root");
  }
  const Clock::time_point start = Clock::now();
  host.Expand("Root");
  const double seconds = SecondsSince(start);
  return Check(simulation.Finish().empty(), "the host's audit found faults") ? seconds : -1;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const int children = argc > 1 ? std::atoi(argv[1]) : 100000;
  const int runs = argc > 2 ? std::atoi(argv[2]) : 3;
  std::vector<std::string> steps;
  std::istringstream chosen(argc > 3 ? argv[3] : "expand,reexpand,remove,all");
  for (std::string step; std::getline(chosen, step, ',');) {
    if (std::find(std::begin(kSteps), std::end(kSteps), step) == std::end(kSteps)) {
      std::fprintf(stderr, "gui_expand: unknown step \"%s\"\n", step.c_str());
      return 2;
    }
    steps.push_back(step);
  }
  if (children < 1 || runs < 1) {
    std::fprintf(stderr, "usage: gui_expand [N] [RUNS] [expand,reexpand,remove,all]\n");
    return 2;
  }
  const auto chose = [&](const char* step) {
    return std::find(steps.begin(), steps.end(), step) != steps.end();
  };
  bench::QuietTrace();
  const sim::ProductStructure structure = bench::WideStructure(children);

  std::map<std::string, std::vector<double>> seconds;
  for (int run = 0; run < runs; ++run) {
    if (chose("all")) {
      Run window(structure, children);
      seconds["expand all"].push_back(window.ExpandAll());
      if (!window.Expanded() || !window.Finish()) return 1;
    }
    Run window(structure, children);
    const double expand = window.Expand();
    if (!window.Expanded()) return 1;
    if (chose("expand")) seconds["first expand"].push_back(expand);
    if (chose("reexpand")) {
      seconds["re-expand"].push_back(window.Reexpand());
      if (!window.Expanded()) return 1;
    }
    if (chose("remove")) {
      seconds["removal of every child"].push_back(window.RemoveChildren());
      if (!Check(window.Pairs() == 1, "children left in the operation")) return 1;
    }
    if (!window.Finish()) return 1;
    std::printf("run %d:", run + 1);
    for (const auto& entry : seconds)
      std::printf(" %s %.3f s;", entry.first.c_str(), entry.second.back());
    std::printf("\n");
  }
  // The host alone, without the window, as many runs; a failed audit fails.
  for (int run = 0; run < runs; ++run) {
    const struct {
      const char* step;
      const char* name;
      bool again;
    } alone[] = {{"expand", "host alone: first expand", false},
                 {"reexpand", "host alone: re-expand", true}};
    for (const auto& a : alone) {
      if (!chose(a.step)) continue;
      const double s = HostAlone(structure, a.again);
      if (s < 0) return 1;
      seconds[a.name].push_back(s);
    }
  }

  std::printf("N=%d, median of %d runs, each until laid out and painted:\n", children, runs);
  for (const auto& entry : seconds)
    std::printf("  %-26s %.3f s\n", entry.first.c_str(), Median(entry.second));
  return 0;
}
