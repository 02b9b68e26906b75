// List of 8-bit texts, indexed from 1.
#ifndef QUVListValQUVString_h
#define QUVListValQUVString_h

#include "QUVListVal.h"
#include "QUVString.h"

class QUVListValQUVString : public QUVListVal<QUVString> {
 public:
  QUVListValQUVString() : QUVListVal<QUVString>("QUVListValQUVString") {}
};

#endif
