// List of handles on knowledge parameters, indexed from 1.
#ifndef QUVListValQUVIRuxParm_var_h
#define QUVListValQUVIRuxParm_var_h

#include "QUVIRuxParm.h"
#include "QUVListVal.h"

class QUVListValQUVIRuxParm_var : public QUVListVal<QUVIRuxParm_var> {
 public:
  QUVListValQUVIRuxParm_var() : QUVListVal<QUVIRuxParm_var>("QUVListValQUVIRuxParm_var") {}
};

#endif
