// List of displayed texts, indexed from 1.
#ifndef QUVListValQUVUnicodeString_h
#define QUVListValQUVUnicodeString_h

#include "QUVListVal.h"
#include "QUVUnicodeString.h"

// Hands its own type name to the value list, which reports a bad index under that name.
class QUVListValQUVUnicodeString : public QUVListVal<QUVUnicodeString> {
 public:
  QUVListValQUVUnicodeString() : QUVListVal<QUVUnicodeString>("QUVListValQUVUnicodeString") {}
};

#endif
