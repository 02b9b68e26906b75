// The acting commands played through the window's widgets, as a user's
// clicks and keys would: expand and collapse through the tree view, remove
// through the action on a selection of rows, set through the attribute
// table's editor.
#ifndef PLMCOPY_GUI_WIDGETACTIONS_H
#define PLMCOPY_GUI_WIDGETACTIONS_H

#include "Actions.h"

namespace plmgui {

class CopyWindow;

class WidgetActions final : public plmsim::Actions {
 public:
  explicit WidgetActions(CopyWindow& window) : _window(window) {}
  void Expand(const std::string& path) override;
  void Collapse(const std::string& path) override;
  void Remove(const std::vector<std::string>& paths) override;
  void Set(const std::string& componentId, const std::string& name, short value) override;

 private:
  CopyWindow& _window;
};

}  // namespace plmgui

#endif
