// Windows and views of other kinds than the copy window's: a frame window
// with no views at all, and a view that is no tree view. The library must
// tell them by their kind before it uses them as a 3D window or a tree view.
#ifndef SIM_FRAME_OTHERKINDS_H
#define SIM_FRAME_OTHERKINDS_H

#include <string>

#include "QUVFrmWindow.h"
#include "QUVViewBase.h"
#include "sim/core/Object.h"

namespace sim {

class Editor;

// A window with an editor and no views: no QUV3DNFrmWindow.
class PlainWindow final : public Object<QUVFrmWindow> {
 public:
  PlainWindow(HostCore& core, std::string name, Editor* editor)
      : Object(core), _name(std::move(name)), _editor(editor) {}
  std::string Label() const override { return "PlainWindow(" + _name + ")"; }
  Editor* GetEditorObject() const { return _editor; }
  QUVFrmEditor* GetEditor() override;

 private:
  std::string _name;
  Editor* _editor;
};

// A view that keeps no expanded state: no QUVTreeView.
class PlainView final : public Object<QUVViewBase> {
 public:
  PlainView(HostCore& core, std::string name) : Object(core), _name(std::move(name)) {}
  std::string Label() const override { return "PlainView(" + _name + ")"; }
  int Refreshes() const { return _refreshes; }
  void Refresh() override;

 private:
  std::string _name;
  int _refreshes = 0;
};

}  // namespace sim

#endif
