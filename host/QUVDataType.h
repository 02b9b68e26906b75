// Basic types of the host framework: statuses, interface identifiers, flags.
#ifndef QUVDataType_h
#define QUVDataType_h

#include <cstdint>
#include <cstring>

#include "QUVHostExport.h"

#if defined(_WIN32)
// The platform's own, from its headers as the host's take them: HRESULT (a
// 32-bit long), ULONG, IID and its comparison, the statuses, SUCCEEDED and
// FAILED. They are kept from defining min and max.
#ifndef NOMINMAX
#define NOMINMAX
#define QUVDataType_NOMINMAX
#endif
#include <windows.h>
#ifdef QUVDataType_NOMINMAX
#undef NOMINMAX
#undef QUVDataType_NOMINMAX
#endif
#else
// Status of a host operation: negative for failure.
typedef int HRESULT;
typedef unsigned long ULONG;

constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_FAIL = -2147467259;         // 0x80004005
constexpr HRESULT E_NOINTERFACE = -2147467262;  // 0x80004002
constexpr HRESULT E_INVALIDARG = -2147024809;   // 0x80070057

#define SUCCEEDED(status) ((status) >= 0)
#define FAILED(status) ((status) < 0)

// Interface identifier, laid out as the platform's.
struct IID {
  unsigned int Data1;
  unsigned short Data2;
  unsigned short Data3;
  unsigned char Data4[8];
};

inline bool operator==(const IID& left, const IID& right) {
  // As two 8-byte words: every interface cast compares identifiers.
  std::uint64_t a[2];
  std::uint64_t b[2];
  std::memcpy(a, &left, sizeof(IID));
  std::memcpy(b, &right, sizeof(IID));
  return a[0] == b[0] && a[1] == b[1];
}
inline bool operator!=(const IID& left, const IID& right) { return !(left == right); }
#endif

// 8-bit truth value, as the host's services fill it.
typedef unsigned char QUVBoolean;

#endif
