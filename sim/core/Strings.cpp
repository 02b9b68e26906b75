// The host's texts.
#include "QUVString.h"
#include "QUVUnicodeString.h"

QUVString::QUVString() = default;
QUVString::QUVString(const char* text) : _text(text ? text : "") {}
QUVString::QUVString(const std::string& text) : _text(text) {}
QUVString::operator const char*() const { return _text.c_str(); }
const char* QUVString::CastToCharPtr() const { return _text.c_str(); }
int QUVString::GetLengthInChar() const { return static_cast<int>(_text.size()); }
bool QUVString::operator==(const QUVString& other) const { return _text == other._text; }
bool QUVString::operator!=(const QUVString& other) const { return _text != other._text; }

QUVUnicodeString::QUVUnicodeString() = default;
QUVUnicodeString::QUVUnicodeString(const char* text) : _text(text ? text : "") {}
QUVUnicodeString::QUVUnicodeString(const std::string& text) : _text(text) {}
bool QUVUnicodeString::operator==(const QUVUnicodeString& other) const {
  return _text == other._text;
}
bool QUVUnicodeString::operator!=(const QUVUnicodeString& other) const {
  return _text != other._text;
}
QUVUnicodeString::operator const char*() const { return _text.c_str(); }
const char* QUVUnicodeString::ConvertToChar() const { return _text.c_str(); }
int QUVUnicodeString::GetLengthInChar() const { return static_cast<int>(_text.size()); }

int QUVUnicodeString::SearchSubString(const QUVUnicodeString& text, int start,
                                      int direction) const {
  if (start < 0 || static_cast<std::size_t>(start) > _text.size()) return -1;
  const std::size_t from = static_cast<std::size_t>(start);
  const std::size_t found =
      direction == 1 ? _text.find(text._text, from) : _text.rfind(text._text, from);
  return found == std::string::npos ? -1 : static_cast<int>(found);
}
