// Utilities of the navigator.
#ifndef QUVRLKNavUtilities_h
#define QUVRLKNavUtilities_h

#include "QUVHostExport.h"

class QUVFrmEditor;

class ExportedByQUVHost QUVRLKNavUtilities {
 public:
  // The host's variable that holds the selected editor (null when none);
  // no reference.
  static QUVFrmEditor*& SelectedEditor();
};

#endif
