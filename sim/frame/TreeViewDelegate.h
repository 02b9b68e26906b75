// A widget that shows a tree view of the substitute host on screen, as the
// real host's tree view widget does: it answers whether an object is shown
// expanded, and follows every change of that state made through the host or
// the library (an expand, a redraw, a collapse).
#ifndef SIM_FRAME_TREEVIEWDELEGATE_H
#define SIM_FRAME_TREEVIEWDELEGATE_H

class QUVBaseUnknown;

namespace sim {

class TreeViewDelegate {
 public:
  virtual ~TreeViewDelegate() = default;
  // The answer to IsExpanded; recorded is the tree view's own state, for an
  // object that the widget does not show.
  virtual bool ShownExpanded(QUVBaseUnknown* object, bool recorded) = 0;
  // The tree view now records the object expanded or collapsed.
  virtual void ExpandedChanged(QUVBaseUnknown* object, bool expanded) = 0;
};

}  // namespace sim

#endif
