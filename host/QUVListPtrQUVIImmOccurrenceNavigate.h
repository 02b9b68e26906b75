// Pointer list of occurrences, indexed from 1.
#ifndef QUVListPtrQUVIImmOccurrenceNavigate_h
#define QUVListPtrQUVIImmOccurrenceNavigate_h

#include "QUVRawCollPV.h"

// Holds up to four pointers inside the list and counts no references, so releasing referenced
// elements is left to the list's user.
class QUVIImmOccurrenceNavigate;

class QUVListPtrQUVIImmOccurrenceNavigate : public QUVListPtr<QUVIImmOccurrenceNavigate> {
 public:
  explicit QUVListPtrQUVIImmOccurrenceNavigate(int initialSize = 0)
      : QUVListPtr<QUVIImmOccurrenceNavigate>("QUVListPtrQUVIImmOccurrenceNavigate", initialSize) {}
};

#endif
