// The pane of the selected row: what the simulator's "why PATH" prints of
// its occurrence (reference, instance, their attributes in the operation,
// folder flags, alias, the filter's verdict, the navigator's texts and the
// children), cut after a screenful of children.
#ifndef PLMCOPY_GUI_WHYPANE_H
#define PLMCOPY_GUI_WHYPANE_H

#include <QPlainTextEdit>

namespace sim {
class Host;
class Occurrence;
}  // namespace sim
namespace plmsim {
class PairHistory;
}

namespace plmgui {

class WhyPane final : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit WhyPane(QWidget* parent = nullptr);

  // Shows why for the occurrence, or a hint when there is none (null host
  // or occurrence). history may be null.
  void Show(sim::Host* host, sim::Occurrence* occurrence, const plmsim::PairHistory* history);
};

}  // namespace plmgui

#endif
