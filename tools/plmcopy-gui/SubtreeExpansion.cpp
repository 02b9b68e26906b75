#include "SubtreeExpansion.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "BusyProgress.h"
#include "NavigatorModel.h"
#include "NavigatorTreeView.h"
#include "TreeViewBridge.h"
#include "sim/Host.h"
#include "sim/nav/Occurrence.h"
#include "sim/plm/Component.h"

namespace plmgui {

namespace {

// The occurrences with children at and below one occurrence of the
// reference, counted once per reference however often it is used; a
// reference met again below itself counts nothing there, a part nothing.
double NodesWithChildren(sim::Component& top) {
  std::unordered_map<const sim::Component*, double> counts;  // -1: being counted
  const auto assembly = [](sim::Component& reference) { return !reference.Instances().empty(); };
  std::vector<std::pair<sim::Component*, std::size_t>> path{{&top, 0}};
  counts[&top] = -1;
  while (!path.empty()) {
    sim::Component& reference = *path.back().first;
    const std::vector<sim::Component*>& instances = reference.Instances();
    std::size_t& next = path.back().second;
    if (next < instances.size()) {
      sim::Component& of = instances[next++]->InstancesReference();
      if (assembly(of) && counts.emplace(&of, -1).second) path.emplace_back(&of, 0);
      continue;
    }
    double count = instances.empty() ? 0 : 1;
    for (sim::Component* instance : instances) {
      sim::Component& of = instance->InstancesReference();
      if (!assembly(of)) continue;
      const double below = counts[&of];
      if (below > 0) count += below;
    }
    counts[&reference] = count;
    path.pop_back();
  }
  return counts[&top];
}

}  // namespace

int SubtreeExpansion::ExpandAll(sim::Occurrence& top) {
  // Only nodes with children are taken: a part gets no expand.
  if (NavigatorModel::IsLeaf(top)) return 0;
  BusyProgress::Run run(_progress, QStringLiteral("Expanding all"),
                        NodesWithChildren(top.Reference()));
  int published = 0;
  double visited = 0;
  std::vector<sim::Occurrence*> pending{&top};
  while (!pending.empty()) {
    sim::Occurrence& node = *pending.back();
    pending.pop_back();
    const QModelIndex row = _model.IndexOf(&node);
    if (!node.Built() || !_view.isExpanded(row)) {
      const TreeViewBridge::Batch batch(_bridge);
      _host.Expand(node.Path());
      // The children that the host built the first time become rows now.
      if (_model.canFetchMore(row)) _model.fetchMore(row);
      ++published;
    }
    const sim::OccurrenceSpan children = node.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
      if (!NavigatorModel::IsLeaf(**child)) pending.push_back(*child);
    if (!run.Advance(++visited)) break;
  }
  return published;
}

int SubtreeExpansion::CollapseAll(sim::Occurrence& top) {
  // The nodes shown expanded, each before its children with the last child
  // first: read backwards, children come before their father, in order.
  // Leaves are never shown expanded.
  std::vector<sim::Occurrence*> expanded;
  std::vector<sim::Occurrence*> pending{&top};
  while (!pending.empty()) {
    sim::Occurrence& node = *pending.back();
    pending.pop_back();
    const QModelIndex row = _model.MadeIndexOf(&node);
    if (!row.isValid()) continue;  // no row: shown collapsed, no rows below
    if (_view.isExpanded(row)) expanded.push_back(&node);
    for (sim::Occurrence* child : node.Children())
      if (!NavigatorModel::IsLeaf(*child)) pending.push_back(child);
  }
  BusyProgress::Run run(_progress, QStringLiteral("Collapsing all"),
                        static_cast<double>(expanded.size()));
  int published = 0;
  for (auto node = expanded.rbegin(); node != expanded.rend(); ++node) {
    {
      const TreeViewBridge::Batch batch(_bridge);
      _host.Collapse((*node)->Path());
      ++published;
    }
    if (!run.Advance(published)) break;
  }
  return published;
}

}  // namespace plmgui
