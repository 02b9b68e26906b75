// Emptying of a pointer list whose elements each hold one reference, as the
// host fills them (children, occurrences, components) and as the grown branch
// holds them. Shared by every handler of the library.
#ifndef PLMCOPY_COMMON_REFERENCEDLIST_H
#define PLMCOPY_COMMON_REFERENCEDLIST_H

#include "QUVRawCollPV.h"

// Releases every non-null element, nulls its entry, then drops the entries.
template <class Element>
void ReleaseReferencedList(QUVListPtr<Element>& list) {
  for (int i = 1; i <= list.Size(); ++i) {
    if (Element* element = list[i]) {
      element->Release();
      list[i] = nullptr;
    }
  }
  list.RemoveAll(1);
}

#endif
