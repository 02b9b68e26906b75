// 8-bit text of the host, used for attribute names.
#ifndef QUVString_h
#define QUVString_h

#include <string>

#include "QUVHostExport.h"

class ExportedByQUVHost QUVString {
 public:
  QUVString();
  QUVString(const char* text);
  QUVString(const std::string& text);

  operator const char*() const;
  const char* CastToCharPtr() const;
  int GetLengthInChar() const;
  bool operator==(const QUVString& other) const;
  bool operator!=(const QUVString& other) const;

 private:
  std::string _text;
};

#endif
