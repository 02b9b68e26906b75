// The current PLM copy operation: the component pairs to duplicate, with attributes per component.
#ifndef QUVIPLMOperation_h
#define QUVIPLMOperation_h

#include "QUVBaseUnknown.h"
#include "QUVInterfaceVar.h"
#include "QUVListPtrQUVIPLMComponent.h"
#include "QUVListValQUVIRuxParm_var.h"
#include "QUVListValQUVString.h"
#include "QUVPLMID.h"
#include "QUVString.h"

class QUVIPLMComponent;

extern ExportedByQUVHost const IID IID_QUVIPLMOperation;

class ExportedByQUVHost QUVIPLMOperation : public QUVBaseUnknown {
 public:
  static const char* ClassName() { return "QUVIPLMOperation"; }
  static const IID& InterfaceId() { return IID_QUVIPLMOperation; }

  // 0 when the operation took the pair, another value when it did not; the
  // instance component may be null.
  virtual HRESULT AddComponent(QUVIPLMComponent* reference, QUVIPLMComponent* instance) = 0;
  virtual HRESULT RemoveComponent(QUVIPLMComponent* reference, QUVIPLMComponent* instance) = 0;
  // Appends one entry per pair; every element holds one reference.
  virtual HRESULT GetComponents(QUVListPtrQUVIPLMComponent& references,
                                QUVListPtrQUVIPLMComponent& instances, int filter) = 0;
  virtual HRESULT SetAttributeValue(QUVIPLMComponent* component, const QUVString& name,
                                    short value) = 0;
  // Leaves value untouched when the component has no such attribute.
  virtual HRESULT GetAttributeValue(QUVIPLMComponent* component, const QUVString& name,
                                    short& value) = 0;
  virtual HRESULT Update() = 0;
  // Appends the attribute names of the object and their values as knowledge
  // parameters, matched by index.
  virtual HRESULT GetAttributes(const QUVPLMID& plmid, QUVListValQUVString& names,
                                QUVListValQUVIRuxParm_var& values) = 0;
};

typedef QUVInterfaceVar<QUVIPLMOperation> QUVIPLMOperation_var;

#endif
