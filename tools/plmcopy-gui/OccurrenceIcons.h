// The icons of the navigator's rows, drawn here: an assembly (a reference
// with instances), a part (one without), a folder (a reference with a
// folder flag set), each also for a row out of the operation: faded, with
// a red bar.
#ifndef PLMCOPY_GUI_OCCURRENCEICONS_H
#define PLMCOPY_GUI_OCCURRENCEICONS_H

#include <QIcon>
#include <array>

namespace sim {
class Component;
}

namespace plmgui {

enum class OccurrenceKind { Assembly, Part, Folder };

OccurrenceKind KindOf(sim::Component& reference);

// Each kind's icon, in and out of the operation; made with the set, and
// only while a QGuiApplication lives.
class OccurrenceIcons {
 public:
  OccurrenceIcons();
  const QIcon& Icon(OccurrenceKind kind, bool out) const;

 private:
  std::array<QIcon, 6> _icons;
};

}  // namespace plmgui

#endif
