// Displayed text of the host: alias texts and attribute values.
#ifndef QUVUnicodeString_h
#define QUVUnicodeString_h

#include <string>

#include "QUVHostExport.h"

class ExportedByQUVHost QUVUnicodeString {
 public:
  QUVUnicodeString();
  QUVUnicodeString(const char* text);  // from 8-bit text
  QUVUnicodeString(const std::string& text);

  bool operator==(const QUVUnicodeString& other) const;
  bool operator!=(const QUVUnicodeString& other) const;
  // 8-bit text, valid while the string lives and is not changed.
  operator const char*() const;
  const char* ConvertToChar() const;
  int GetLengthInChar() const;
  // Position of the first occurrence of text at or after start, searching
  // forward when direction is 1 (backward otherwise); negative when absent.
  int SearchSubString(const QUVUnicodeString& text, int start, int direction) const;

 private:
  std::string _text;
};

#endif
