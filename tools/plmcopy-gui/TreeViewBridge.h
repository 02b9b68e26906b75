// Makes a Qt tree view the substitute host's copy tree view: the widget
// answers when the library asks whether an occurrence is expanded, and
// expands or collapses its row when the host or the library changes that
// state (a redraw, a collapse after it).
#ifndef PLMCOPY_GUI_TREEVIEWBRIDGE_H
#define PLMCOPY_GUI_TREEVIEWBRIDGE_H

#include "sim/frame/TreeViewDelegate.h"

class QTreeView;

namespace plmgui {

class NavigatorModel;

class TreeViewBridge final : public sim::TreeViewDelegate {
 public:
  TreeViewBridge(QTreeView& view, NavigatorModel& model) : _view(view), _model(model) {}

  // While true, the view's expanded and collapsed signals come from the
  // host's own changes, not from the user.
  bool Applying() const { return _applying; }

  bool ShownExpanded(QUVBaseUnknown* object, bool recorded) override;
  void ExpandedChanged(QUVBaseUnknown* object, bool expanded) override;

 private:
  QTreeView& _view;
  NavigatorModel& _model;
  bool _applying = false;
};

}  // namespace plmgui

#endif
