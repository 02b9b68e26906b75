// A structure file loaded on a worker thread while the window shows how
// far the load has come in its status bar and keeps painting; Cancel or
// Escape stops it. The file is read, assembled, named and checked on the
// worker, which touches neither the window nor a host; the caller makes
// the host of the finished structure on the window's thread.
//
//   LoadOutcome loaded = LoadWithProgress(progress, path);
//   if (loaded.result == LoadOutcome::Result::Loaded) ... loaded.structure ...
#ifndef PLMCOPY_GUI_STRUCTURELOADING_H
#define PLMCOPY_GUI_STRUCTURELOADING_H

#include <string>
#include <vector>

#include "sim/nav/ProductStructure.h"

namespace plmgui {

class BusyProgress;

struct LoadOutcome {
  enum class Result { Loaded, Failed, Cancelled };
  Result result = Result::Failed;
  sim::ProductStructure structure;
  std::vector<std::string> warnings;
  std::string error;  // where it failed: the loader's one line
};

// Loads the file at path, or the built-in sample when path is empty (at
// once: it is small). Inside a loop of the window's own (progress running
// already) the file is loaded at once too, as runs do not nest.
LoadOutcome LoadWithProgress(BusyProgress& progress, const std::string& path);

}  // namespace plmgui

#endif
