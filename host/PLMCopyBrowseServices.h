// Browse services of the PLM copy command.
#ifndef PLMCopyBrowseServices_h
#define PLMCopyBrowseServices_h

#include "QUVListValQUVBaseUnknown_var.h"

class QUVIPLMComponent;

class ExportedByQUVHost PLMCopyBrowseServices {
 public:
  // Appends handles on the current copy roots.
  static HRESULT GetPLMCopyRoots(QUVListValQUVBaseUnknown_var& roots);
  // Sets the two folder flags of the component; the caller clears them first.
  static HRESULT IsFolder(QUVIPLMComponent* component, QUVBoolean& first, QUVBoolean& second);
};

#endif
