// 8-bit text of the host, used for attribute names.
#ifndef QUVString_h
#define QUVString_h

#include <cstddef>
#include <string>

#include "QUVHostExport.h"

class ExportedByQUVHost QUVString {
 public:
  QUVString();
  QUVString(const char* text);
  QUVString(const std::string& text);
  QUVString(const QUVString& other);
  QUVString& operator=(const QUVString& other);
  ~QUVString();

  operator const char*() const;
  const char* CastToCharPtr() const;
  int GetLengthInChar() const;
  bool operator==(const QUVString& other) const;
  bool operator!=(const QUVString& other) const;

 private:
  void Assign(const char* text, std::size_t size);

  // Attribute names fit in place; a longer text takes a heap block.
  static constexpr std::size_t kInPlace = 40;
  char* _text;
  std::size_t _size;
  char _inPlace[kInPlace];
};

#endif
