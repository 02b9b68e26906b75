// The host's object model: the base of every object, handles, list errors.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "QUVBaseUnknown.h"
#include "QUVListFatal.h"
#include "sim/core/HostObject.h"

// A copy is a new object with one reference, its maker's, however many the source has.
QUVBaseUnknown::QUVBaseUnknown(const QUVBaseUnknown&) : _refCount(1) {}
// The count stays as it is: references belong to the object at this address, not to the value
// assigned.
QUVBaseUnknown& QUVBaseUnknown::operator=(const QUVBaseUnknown&) { return *this; }

HRESULT QUVBaseUnknown::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  // Only the base identifier is answered at this level. The out pointer is null by now, so a
  // refused caller does not keep an old one.
  if (iid != IID_QUVBaseUnknown) return E_NOINTERFACE;
  AddRef();
  *out = this;
  return S_OK;
}

ULONG QUVBaseUnknown::AddRef() { return ++_refCount; }

ULONG QUVBaseUnknown::Release() {
  // Kept in a local, as the member is gone once the object has deleted itself.
  const ULONG count = --_refCount;
  if (count == 0) delete this;
  return count;
}

// The four type information calls offer nothing: zero types is a success here, and the other three
// fail.
HRESULT QUVBaseUnknown::GetTypeInfoCount(unsigned int* count) {
  if (count) *count = 0;
  return S_OK;
}
HRESULT QUVBaseUnknown::GetTypeInfo(unsigned int, unsigned long, void** typeInfo) {
  if (typeInfo) *typeInfo = nullptr;
  return E_FAIL;
}
HRESULT QUVBaseUnknown::GetIDsOfNames(const IID&, char**, unsigned int, unsigned long, long*) {
  return E_FAIL;
}
HRESULT QUVBaseUnknown::Invoke(long, const IID&, unsigned long, unsigned short, void*, void*, void*,
                               unsigned int*) {
  return E_FAIL;
}

HRESULT QUVBaseUnknown::QueryInterface(const char* interfaceName, void** out) {
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  // The name only selects the identifier; the overload by identifier does the cast and takes the
  // reference. An unknown name gives E_NOINTERFACE.
  const IID* iid = sim::InterfaceByName(interfaceName);
  return iid ? QueryInterface(*iid, out) : E_NOINTERFACE;
}

QUVMetaClass* QUVBaseUnknown::GetMetaObject() { return nullptr; }
const char* QUVBaseUnknown::IsA() { return ClassName(); }
int QUVBaseUnknown::IsAKindOf(const char* className) {
  return className && std::strcmp(className, ClassName()) == 0;
}
QUVBaseUnknown* QUVBaseUnknown::GetImpl(int) { return this; }
void QUVBaseUnknown::SetImpl(QUVBaseUnknown*, int) {}
int QUVBaseUnknown::IsNull() { return 0; }
// Compares what GetImpl gives, not the two pointers, so that different interfaces of one object
// can count as equal. A null other is unequal.
int QUVBaseUnknown::IsEqual(QUVBaseUnknown* other) {
  return other && other->GetImpl(0) == GetImpl(0);
}
HRESULT QUVBaseUnknown::ChangeComponentState(int, int, QUVBaseUnknown*) { return E_FAIL; }
const char* QUVBaseUnknown::ClassName() { return "QUVBaseUnknown"; }

void* QUVBaseUnknown::operator new(std::size_t size) { return ::operator new(size); }
void QUVBaseUnknown::operator delete(void* memory) { ::operator delete(memory); }

// Does not return: operator-> below relies on that to never hand out a null pointer.
void ThrowErrorNullVar(const char* handleType) {
  std::fprintf(stderr, "host: fatal: a null %s_var handle was used\n",
               handleType ? handleType : "QUVBaseUnknown");
  std::fflush(stderr);
  std::abort();
}

void QUVListIndexOutOfRange(const char* listType, int index, int size) {
  std::fprintf(stderr, "host: fatal: %s index %d out of range 1..%d\n", listType, index, size);
  // The abort need not flush open streams, so the message is pushed out first.
  std::fflush(stderr);
  std::abort();
}

QUVBaseUnknown_var& QUVBaseUnknown_var::operator=(const QUVBaseUnknown_var& other) {
  // A handle holds the object already: a copy takes a reference, no cast.
  if (other._pointer) other._pointer->AddRef();  // first, in case other holds the same
  QUVBaseUnknown* old = _pointer;
  _pointer = other._pointer;
  // Released last, when the handle already names the new object, as this may destroy the old one.
  // Assigning a handle to itself takes a count of 1 to 2 and back to 1, never to 0.
  if (old) old->Release();
  return *this;
}
QUVBaseUnknown* QUVBaseUnknown_var::operator->() const {
  if (!_pointer) ThrowErrorNullVar("QUVBaseUnknown");
  return _pointer;
}
