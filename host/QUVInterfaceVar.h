// Typed handle on a host interface, the template behind every <interface>_var.
//
// Built from a pointer or a handle, it casts the object to the interface with
// QueryInterface and holds the one reference that the cast hands out; it is
// null when the object is null or lacks the interface. Test it before use:
//
//   QUVIAlias_var alias(component);
//   if (alias != NULL) { QUVUnicodeString text = alias->GetAlias(); }
#ifndef QUVInterfaceVar_h
#define QUVInterfaceVar_h

#include "QUVBaseUnknown.h"

template <class Interface>
class QUVInterfaceVar {
 public:
  QUVInterfaceVar() : _pointer(nullptr) {}
  QUVInterfaceVar(QUVBaseUnknown* object) : _pointer(Cast(object)) {}
  QUVInterfaceVar(const QUVBaseUnknown_var& handle) : _pointer(Cast(handle)) {}
  QUVInterfaceVar(const QUVInterfaceVar& other) : _pointer(other._pointer) {
    if (_pointer) _pointer->AddRef();
  }
  template <class Other>
  QUVInterfaceVar(const QUVInterfaceVar<Other>& other) : _pointer(Cast(other.Get())) {}

  QUVInterfaceVar& operator=(const QUVInterfaceVar& other) {
    if (other._pointer) other._pointer->AddRef();
    Reset(other._pointer);
    return *this;
  }
  QUVInterfaceVar& operator=(QUVBaseUnknown* object) {
    Reset(Cast(object));
    return *this;
  }
  ~QUVInterfaceVar() { Reset(nullptr); }

  Interface* operator->() const {
    if (!_pointer) ThrowErrorNullVar(Interface::ClassName());
    return _pointer;
  }
  operator Interface*() const { return _pointer; }
  int operator!() const { return _pointer == nullptr; }
  Interface* Get() const { return _pointer; }

 private:
  static Interface* Cast(QUVBaseUnknown* object) {
    if (!object) return nullptr;
    void* out = nullptr;
    const HRESULT status = object->QueryInterface(Interface::InterfaceId(), &out);
    auto* cast = static_cast<Interface*>(out);
    // A failed cast is a null handle, even when it handed out a pointer:
    // that pointer's reference goes back at once.
    if (FAILED(status)) {
      if (cast) cast->Release();
      return nullptr;
    }
    return cast;
  }
  void Reset(Interface* pointer) {
    Interface* old = _pointer;
    _pointer = pointer;
    if (old) old->Release();
  }

  Interface* _pointer;
};

#endif
