// The copy window's expand of a root with N children, each a reference of
// its own, through the tree view as a user's click expands it:
//
//   gui_expand [N, default 100000] [RUNS, default 3]
//
// Times, with a fresh window per run, from the view's expand to the
// window's views updated (the host's expand, the library's handler with its
// redraw of every occurrence through the view, the rows inserted, the
// operation's tables read again), then until the window has laid out and
// painted; and, for comparison, the host's expand without the window.
// Writing and loading the structure file is setup.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTreeView>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "CopyWindow.h"
#include "NavigatorModel.h"
#include "Scenarios.h"
#include "Simulation.h"
#include "StructureSource.h"
#include "sim/Host.h"
#include "sim/nav/Navigator.h"
#include "sim/nav/ProductStructure.h"
#include "sim/plm/Operation.h"
#include "sim/plm/Plm.h"

namespace {

void WriteWideStructure(const std::string& path, int children) {
  std::ofstream file(path);
  file << "{\"references\": [\n{\"id\": \"Root\", \"instances\": [";
  for (int i = 1; i <= children; ++i)
    file << (i > 1 ? ",\n" : "\n") << "{\"id\": \"P" << i << ".1\", \"of\": \"P" << i << "\"}";
  file << "]}";
  for (int i = 1; i <= children; ++i) file << ",\n{\"id\": \"P" << i << "\"}";
  file << "],\n\"roots\": [{\"reference\": \"Root\", \"tree\": \"Main\"}]}\n";
}

double Seconds(std::chrono::steady_clock::duration duration) {
  return std::chrono::duration<double>(duration).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const int children = argc > 1 ? std::atoi(argv[1]) : 100000;
  const int runs = argc > 2 ? std::atoi(argv[2]) : 3;
  if (children < 1 || runs < 1) {
    std::fprintf(stderr, "usage: gui_expand [N] [RUNS]\n");
    return 2;
  }
  bench::QuietTrace();
  QTemporaryDir folder;
  const std::string path = QDir(folder.path()).filePath(QStringLiteral("wide.json")).toStdString();
  WriteWideStructure(path, children);

  std::vector<double> updated;
  std::vector<double> painted;
  for (int run = 0; run < runs; ++run) {
    plmgui::CopyWindow window;
    if (!window.Open(path)) return 1;
    window.show();
    QApplication::processEvents();
    QTreeView& view = window.NavigatorView();
    const QModelIndex root = view.model()->index(0, 0);

    const auto start = std::chrono::steady_clock::now();
    view.expand(root);
    const auto done = std::chrono::steady_clock::now();
    QApplication::processEvents();
    const auto shown = std::chrono::steady_clock::now();

    const std::size_t pairs = window.GetHost()->GetPlm().GetOperation().PairCount();
    const int rows = view.model()->rowCount(root);
    if (pairs != static_cast<std::size_t>(children) + 1 || rows != children) {
      std::fprintf(stderr, "gui_expand: %zu pairs and %d rows after the expand\n", pairs, rows);
      return 1;
    }
    updated.push_back(Seconds(done - start));
    painted.push_back(Seconds(shown - start));
    std::printf("run %d: views updated %.3f s, laid out and painted %.3f s\n", run + 1,
                updated.back(), painted.back());
    if (!window.Finish().empty()) return 1;
  }
  // The same expand without the window: the host and the library alone.
  std::vector<double> alone;
  for (int run = 0; run < runs; ++run) {
    sim::ProductStructure structure;
    std::string error;
    if (!plmsim::LoadStructure(path, structure, error)) return 1;
    plmsim::Simulation simulation(structure);
    const auto start = std::chrono::steady_clock::now();
    simulation.GetHost().Expand("Root");
    alone.push_back(Seconds(std::chrono::steady_clock::now() - start));
    if (!simulation.Finish().empty()) return 1;
  }
  std::printf(
      "N=%d, median of %d: views updated %.3f s, laid out and painted %.3f s; "
      "the host's expand without the window %.3f s\n",
      children, runs, Median(updated), Median(painted), Median(alone));
  return 0;
}
