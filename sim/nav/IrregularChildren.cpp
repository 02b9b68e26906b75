// Children listed irregularly (Occurrence::ListChildren): null entries, an
// entry that is no occurrence, the two listings disagreeing in content or
// order, and children built only when first listed, while a walk is on.
#include "sim/Host.h"
#include "sim/nav/Navigator.h"
#include "sim/nav/Occurrence.h"
#include "sim/plm/Component.h"

namespace sim {

HRESULT Occurrence::IrregularChildObjects(QUVListValQUVBaseUnknown_var& children, int mode) {
  if (_lazy) GetHost().GetNavigator().Build(*this);
  if (_irregular & NullChild) children.Append(QUVBaseUnknown_var());
  const OccurrenceSpan built = Children();
  if (_irregular & ObjectsReversed)
    for (auto child = built.rbegin(); child != built.rend(); ++child)
      children.Append(QUVBaseUnknown_var(*child));
  else
    for (Occurrence* child : built) children.Append(QUVBaseUnknown_var(child));
  // The reference's component: an object of the navigator that is no occurrence.
  if (_irregular & ForeignChild) children.Append(QUVBaseUnknown_var(&Reference()));
  Journal& journal = GetJournal();
  if (journal.On())
    journal.Record(Label(), "GetChildObjects", {std::to_string(mode)},
                   std::to_string(children.Size()));
  return S_OK;
}

HRESULT Occurrence::IrregularChildOccurrences(QUVListPtrQUVIImmOccurrenceNavigate& children,
                                              int mode) {
  if (_lazy) GetHost().GetNavigator().Build(*this);
  if (_irregular & NullChild) children.Append(nullptr);
  std::size_t count = _childCount;
  if ((_irregular & OccurrencesShort) && count > 0) --count;
  for (std::size_t i = 0; i < count; ++i) children.Append(_children[i]->Navigate());
  Journal& journal = GetJournal();
  if (journal.On())
    journal.Record(Label(), "GetChildOccurrences", {std::to_string(mode)},
                   std::to_string(children.Size()));
  return S_OK;
}

}  // namespace sim
