// Reference-counted base of every host object and interface.
//
// A pointer that a host operation gives back through an argument, and an
// interface that QueryInterface hands out, carry one reference: the code
// that obtained it calls Release once. Pointers returned as results carry
// none.
//
//   QUVIPLMComponent* component = nullptr;
//   if (SUCCEEDED(object->QueryInterface(IID_QUVIPLMComponent,
//                                        reinterpret_cast<void**>(&component))) && component) {
//     ...
//     component->Release();  // the reference QueryInterface handed out
//   }
#ifndef QUVBaseUnknown_h
#define QUVBaseUnknown_h

#include <cstddef>

#include "QUVDataType.h"

class QUVMetaClass;

extern ExportedByQUVHost const IID IID_QUVBaseUnknown;

class ExportedByQUVHost QUVBaseUnknown {
 public:
  QUVBaseUnknown() : _refCount(1) {}
  // A copy starts with a count of its own; the count is never copied.
  QUVBaseUnknown(const QUVBaseUnknown& other);
  QUVBaseUnknown& operator=(const QUVBaseUnknown& other);

  // Hands out one reference in *out on success; leaves *out null otherwise.
  virtual HRESULT QueryInterface(const IID& iid, void** out);
  // +1 on the object's count.
  virtual ULONG AddRef();
  // -1 on the object's count.
  virtual ULONG Release();
  virtual HRESULT GetTypeInfoCount(unsigned int* count);
  virtual HRESULT GetTypeInfo(unsigned int index, unsigned long locale, void** typeInfo);
  virtual HRESULT GetIDsOfNames(const IID& iid, char** names, unsigned int count,
                                unsigned long locale, long* dispatchIds);
  virtual HRESULT Invoke(long dispatchId, const IID& iid, unsigned long locale,
                         unsigned short flags, void* parameters, void* result, void* exception,
                         unsigned int* argumentError);
  // Same as QueryInterface by identifier, the interface given by its name.
  virtual HRESULT QueryInterface(const char* interfaceName, void** out);
  virtual ~QUVBaseUnknown() = default;
  virtual QUVMetaClass* GetMetaObject();
  virtual const char* IsA();
  // Non-zero when the object is of the named class or derives from it.
  virtual int IsAKindOf(const char* className);
  // The object that implements this interface; no reference.
  virtual QUVBaseUnknown* GetImpl(int flag = 0);
  virtual void SetImpl(QUVBaseUnknown* implementation, int flag = 0);
  virtual int IsNull();
  virtual int IsEqual(QUVBaseUnknown* other);
  virtual HRESULT ChangeComponentState(int fromState, int toState, QUVBaseUnknown* context);

  static const char* ClassName();

  // Host objects are allocated and freed by the host's own functions.
  static void* operator new(std::size_t size);
  static void operator delete(void* memory);

 private:
  ULONG _refCount;
};

// Reports the use of a null handle and ends the process.
[[noreturn]] ExportedByQUVHost void ThrowErrorNullVar(const char* handleType);

// Handle on any host object: holds one reference while it is not null.
// Built from a pointer, it casts it to IID_QUVBaseUnknown with QueryInterface
// and holds the reference that the cast hands out, so that it holds the
// object itself whichever of its interfaces it was given; it is null when
// the pointer is null or the cast fails.
class ExportedByQUVHost QUVBaseUnknown_var {
 public:
  // The cast's reference on the object, or null.
  QUVBaseUnknown_var(QUVBaseUnknown* object = nullptr) : _pointer(Cast(object)) {}
  // +1 on the object held.
  QUVBaseUnknown_var(const QUVBaseUnknown_var& other) : _pointer(other._pointer) {
    if (_pointer) _pointer->AddRef();
  }
  QUVBaseUnknown_var& operator=(const QUVBaseUnknown_var& other);
  // Casts the object, then lets go of the one held.
  QUVBaseUnknown_var& operator=(QUVBaseUnknown* object) {
    QUVBaseUnknown* cast = Cast(object);  // first, in case object is the one held
    QUVBaseUnknown* old = _pointer;
    _pointer = cast;
    if (old) old->Release();
    return *this;
  }
  ~QUVBaseUnknown_var() {  // -1 on the object held
    if (_pointer) _pointer->Release();
  }

  // Calls ThrowErrorNullVar when null.
  QUVBaseUnknown* operator->() const;
  operator QUVBaseUnknown*() const { return _pointer; }
  int operator!() const { return _pointer == nullptr; }

 private:
  static QUVBaseUnknown* Cast(QUVBaseUnknown* object) {
    if (!object) return nullptr;
    void* out = nullptr;
    const HRESULT status = object->QueryInterface(IID_QUVBaseUnknown, &out);
    auto* cast = static_cast<QUVBaseUnknown*>(out);
    // A failed cast is a null handle; a pointer it handed out goes back.
    if (FAILED(status)) {
      if (cast) cast->Release();
      return nullptr;
    }
    return cast;
  }

  QUVBaseUnknown* _pointer;
};

#endif
