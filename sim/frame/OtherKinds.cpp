#include "sim/frame/OtherKinds.h"

#include "sim/Host.h"
#include "sim/frame/Frame.h"

namespace sim {

QUVFrmEditor* PlainWindow::GetEditor() {
  return GivesNull(NullCall::GetEditor) ? nullptr : _editor;
}

void PlainView::Refresh() {
  ++_refreshes;
  Journal& journal = GetHost().GetJournal();
  if (journal.On()) journal.Record(Label(), "Refresh", {});
}

}  // namespace sim
