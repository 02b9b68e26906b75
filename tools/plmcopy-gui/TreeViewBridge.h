// Makes a Qt tree view the substitute host's copy tree view: the widget
// answers when the library asks whether an occurrence is expanded, and
// expands or collapses its row when the host or the library changes that
// state (a redraw, a collapse after it).
//
// Within a batch (one user's step, one notification), the changes are
// recorded and the view gets only their net outcome when the batch ends,
// in one layout: a redraw shows an occurrence expanded and the library
// collapses it again at once, which costs the view nothing then.
#ifndef PLMCOPY_GUI_TREEVIEWBRIDGE_H
#define PLMCOPY_GUI_TREEVIEWBRIDGE_H

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

#include "sim/frame/TreeViewDelegate.h"

namespace sim {
class Occurrence;
}

namespace plmgui {

class NavigatorModel;
class NavigatorTreeView;

class TreeViewBridge final : public sim::TreeViewDelegate {
 public:
  TreeViewBridge(NavigatorTreeView& view, NavigatorModel& model) : _view(view), _model(model) {}

  // Defers the view's changes while it lives; its end gives the view what
  // changed since it began (batches may nest: each end does).
  class Batch {
   public:
    explicit Batch(TreeViewBridge& bridge) : _bridge(bridge) { ++_bridge._batches; }
    ~Batch() {
      --_bridge._batches;
      _bridge.Apply();
    }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    TreeViewBridge& _bridge;
  };

  // While true, the view's expanded and collapsed signals come from the
  // host's own changes, not from the user.
  bool Applying() const { return _applying; }

  bool ShownExpanded(QUVBaseUnknown* object, bool recorded) override;
  void ExpandedChanged(QUVBaseUnknown* object, bool expanded) override;

 private:
  // Gives the view the recorded changes that differ from what it shows.
  void Apply();

  NavigatorTreeView& _view;
  NavigatorModel& _model;
  bool _applying = false;
  int _batches = 0;
  // The state that each changed occurrence is to be shown in, in the order
  // of their first change; and where each is in that list.
  std::vector<std::pair<sim::Occurrence*, bool>> _changes;
  std::unordered_map<const sim::Occurrence*, std::size_t> _changed;
};

}  // namespace plmgui

#endif
