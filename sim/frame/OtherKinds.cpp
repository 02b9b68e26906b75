/*
 * Each call does its work first and journals it afterwards under the object's label, the editor
 * lookup only while the journal takes lookups.
 */
#include "sim/frame/OtherKinds.h"

#include "sim/Host.h"
#include "sim/frame/Frame.h"

namespace sim {

QUVFrmEditor* PlainWindow::GetEditor() {
  QUVFrmEditor* editor = GivesNull(NullCall::GetEditor) ? nullptr : _editor;
  Journal& journal = GetJournal();
  if (journal.On(Journal::Lookups)) journal.Record(Label(), "GetEditor", {}, LabelOf(editor));
  return editor;
}

void PlainView::Refresh() {
  ++_refreshes;
  Journal& journal = GetJournal();
  if (journal.On()) journal.Record(Label(), "Refresh", {});
}

}  // namespace sim
