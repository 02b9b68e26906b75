// List of handles on host objects, indexed from 1.
#ifndef QUVListValQUVBaseUnknown_var_h
#define QUVListValQUVBaseUnknown_var_h

#include "QUVBaseUnknown.h"
#include "QUVListVal.h"

class QUVListValQUVBaseUnknown_var : public QUVListVal<QUVBaseUnknown_var> {
 public:
  QUVListValQUVBaseUnknown_var() : QUVListVal<QUVBaseUnknown_var>("QUVListValQUVBaseUnknown_var") {}
};

#endif
