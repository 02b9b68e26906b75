// Dialog management of the PLM copy command.
#ifndef QUVPLMCopyDlgMngt_h
#define QUVPLMCopyDlgMngt_h

#include "QUVHostExport.h"

class QUV3DNFrmWindow;

class ExportedByQUVHost QUVPLMCopyDlgMngt {
 public:
  // The copy command's window, or null while it is not open; no reference.
  static QUV3DNFrmWindow* s_pPLMCopyWindow;
};

#endif
