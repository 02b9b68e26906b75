// Expand all and collapse all on a node of the copy navigator, as the user
// would expand or collapse each node in turn: one host expand (or collapse)
// per node, each a notification of its own, followed by the view. The loop
// shows its progress and stops between two notifications when the user
// cancels; what it published stands.
#ifndef PLMCOPY_GUI_SUBTREEEXPANSION_H
#define PLMCOPY_GUI_SUBTREEEXPANSION_H

namespace sim {
class Host;
class Occurrence;
}  // namespace sim

namespace plmgui {

class BusyProgress;
class NavigatorModel;
class NavigatorTreeView;
class TreeViewBridge;

class SubtreeExpansion {
 public:
  SubtreeExpansion(sim::Host& host, NavigatorModel& model, NavigatorTreeView& view,
                   TreeViewBridge& bridge, BusyProgress& progress)
      : _host(host), _model(model), _view(view), _bridge(bridge), _progress(progress) {}

  // Expands top and every node below it that has children (a leaf gets no
  // notification), parent before children in the navigator's order: each
  // one that the view does not show expanded gets the host's expand, which
  // builds its children the first time. Gives the notifications published.
  int ExpandAll(sim::Occurrence& top);
  // Collapses every node at and below top that the view shows expanded,
  // hidden ones too, children before their father, each with the host's
  // collapse. Gives the notifications published.
  int CollapseAll(sim::Occurrence& top);

 private:
  sim::Host& _host;
  NavigatorModel& _model;
  NavigatorTreeView& _view;
  TreeViewBridge& _bridge;
  BusyProgress& _progress;
};

}  // namespace plmgui

#endif
