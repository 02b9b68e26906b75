// Names of the two operation attributes that the library writes and reads.
// Made once: a name built at every call would cost an allocation per call on
// the expand's hottest path.
#ifndef PLMCOPY_EDITING_OPERATIONATTRIBUTES_H
#define PLMCOPY_EDITING_OPERATIONATTRIBUTES_H

#include "QUVString.h"
#include "editing/CopyNames.h"

// "isViewToBeUpdated": always 1 on a pair that the operation newly accepts.
inline const QUVString& IsViewToBeUpdatedName() {
  static const QUVString name(copynames::kIsViewToBeUpdated);
  return name;
}

// "duplicationStatus": handed from each node to its children.
inline const QUVString& DuplicationStatusName() {
  static const QUVString name(copynames::kDuplicationStatus);
  return name;
}

#endif
