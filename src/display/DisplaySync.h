// Library-internal functions that carry the operation's values into the
// navigator: the root tree list, the lookup of a navigator object, and the
// redraw of a reference's occurrences. Not exported from the library.
#ifndef PLMCOPY_DISPLAY_DISPLAYSYNC_H
#define PLMCOPY_DISPLAY_DISPLAYSYNC_H

#include "QUVBaseUnknown.h"
#include "QUVListValQUVBaseUnknown_var.h"

class QUVIAdpPLMIdentificator;
class QUVTreeView;

// Appends to rootTrees one handle on the container of each current copy root
// that has one, in the host's order. Returns GetPLMCopyRoots's status.
HRESULT GetCopyRootTOSList(QUVListValQUVBaseUnknown_var& rootTrees);

// The navigator object of the identificator from the first tree of rootTrees
// that knows it, with one reference for the caller, or null.
QUVBaseUnknown* FindNavObjectInRoots(QUVIAdpPLMIdentificator* identificator,
                                     const QUVListValQUVBaseUnknown_var& rootTrees);

// The tree view whose expanded state the redraw reads and restores; borrowed.
QUVTreeView* GetCopyTreeView();

// Redraws every occurrence of the reference's navigator object in the copy
// window, keeping collapsed the ones that were collapsed. Returns the status
// of the last display-update query, 0 when none was made.
HRESULT RefreshReferenceOccurrences(QUVBaseUnknown* object);

#endif
