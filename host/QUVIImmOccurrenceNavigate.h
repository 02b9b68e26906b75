// An occurrence of the navigator: a reference shown at one place of a structure.
#ifndef QUVIImmOccurrenceNavigate_h
#define QUVIImmOccurrenceNavigate_h

#include "QUVBaseUnknown.h"
#include "QUVInterfaceVar.h"
#include "QUVListPtrQUVIImmOccurrenceNavigate.h"
#include "QUVListValQUVBaseUnknown_var.h"

extern ExportedByQUVHost const IID IID_QUVIImmOccurrenceNavigate;

class ExportedByQUVHost QUVIImmOccurrenceNavigate : public QUVBaseUnknown {
 public:
  static const char* ClassName() { return "QUVIImmOccurrenceNavigate"; }
  static const IID& InterfaceId() { return IID_QUVIImmOccurrenceNavigate; }

  // Appends handles on the children built so far.
  virtual HRESULT GetChildObjects(QUVListValQUVBaseUnknown_var& children, int mode) = 0;
  // Appends the children built so far; every element holds one reference.
  virtual HRESULT GetChildOccurrences(QUVListPtrQUVIImmOccurrenceNavigate& children, int mode) = 0;
  // Each of these hands out one reference, or leaves its pointer null.
  virtual HRESULT GetFather(QUVIImmOccurrenceNavigate** father) = 0;
  virtual HRESULT GetReference(QUVBaseUnknown** reference) = 0;
  virtual HRESULT GetInstance(QUVBaseUnknown** instance) = 0;
};

typedef QUVInterfaceVar<QUVIImmOccurrenceNavigate> QUVIImmOccurrenceNavigate_var;

#endif
