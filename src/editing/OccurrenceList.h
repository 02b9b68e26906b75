// Emptying of an occurrence pointer list whose elements each hold one
// reference, as GetChildOccurrences and the grown branch fill them.
#ifndef PLMCOPY_EDITING_OCCURRENCELIST_H
#define PLMCOPY_EDITING_OCCURRENCELIST_H

#include "QUVIImmOccurrenceNavigate.h"
#include "QUVListPtrQUVIImmOccurrenceNavigate.h"

// Releases every non-null element, nulls its entry, then drops the entries.
inline void ReleaseOccurrenceList(QUVListPtrQUVIImmOccurrenceNavigate& list) {
  for (int i = 1; i <= list.Size(); ++i) {
    if (QUVIImmOccurrenceNavigate* element = list[i]) {
      element->Release();
      list[i] = nullptr;
    }
  }
  list.RemoveAll(1);
}

#endif
