// The navigator object of a reference, which knows every occurrence of it.
#ifndef QUVIImmReferenceNavigate_h
#define QUVIImmReferenceNavigate_h

#include "QUVBaseUnknown.h"
#include "QUVInterfaceVar.h"
#include "QUVListPtrQUVIImmOccurrenceNavigate.h"

extern ExportedByQUVHost const IID IID_QUVIImmReferenceNavigate;

class ExportedByQUVHost QUVIImmReferenceNavigate : public QUVBaseUnknown {
 public:
  static const char* ClassName() { return "QUVIImmReferenceNavigate"; }
  static const IID& InterfaceId() { return IID_QUVIImmReferenceNavigate; }

  // Appends the reference's occurrences; every element holds one reference.
  virtual HRESULT GetOccurrences(QUVListPtrQUVIImmOccurrenceNavigate& occurrences) = 0;
};

typedef QUVInterfaceVar<QUVIImmReferenceNavigate> QUVIImmReferenceNavigate_var;

#endif
