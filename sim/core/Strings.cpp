// The host's texts.
#include <cstring>

#include "QUVString.h"
#include "QUVUnicodeString.h"
#include "sim/core/TextChanges.h"

// Names compares this count to tell whether a string at a known address can still hold the text
// that it gave.
std::uint64_t sim::TextChanges::s_count = 0;

// Apart (noinline): the copy of a text in place, which every list of names
// makes, stays small.
[[gnu::noinline]] void QUVString::Assign(const char* text, std::size_t size) {
  sim::TextChanges::Note();
  // The room in place must also hold the closing zero, hence < and not <=. The old block is not
  // freed here: a caller that has one frees it first.
  _text = size < kInPlace ? _inPlace : new char[size + 1];
  std::memcpy(_text, text, size);
  _text[size] = '\0';
  _size = size;
}

QUVString::QUVString() { Assign("", 0); }
QUVString::QUVString(const char* text) {
  if (!text) text = "";
  Assign(text, std::strlen(text));
}
QUVString::QUVString(const std::string& text) { Assign(text.data(), text.size()); }
QUVString::QUVString(const QUVString& other) {
  // A text in place is copied as the whole fixed room, in a few moves.
  if (other._text == other._inPlace) {
    sim::TextChanges::Note();
    std::memcpy(_inPlace, other._inPlace, kInPlace);
    // Points at this string's own room; the other's pointer would dangle once that string is gone.
    _text = _inPlace;
    _size = other._size;
  } else {
    Assign(other._text, other._size);
  }
}
QUVString& QUVString::operator=(const QUVString& other) {
  if (this != &other) {
    // Freed before Assign overwrites the pointer; the self-assignment test above keeps the source
    // text from being freed with it.
    if (_text != _inPlace) delete[] _text;
    Assign(other._text, other._size);
  }
  return *this;
}
QUVString::~QUVString() {
  // Counted because another string may later lie at this same address with a different text.
  sim::TextChanges::Note();
  if (_text != _inPlace) delete[] _text;
}
QUVString::operator const char*() const { return _text; }
const char* QUVString::CastToCharPtr() const { return _text; }
int QUVString::GetLengthInChar() const { return static_cast<int>(_size); }
bool QUVString::operator==(const QUVString& other) const {
  // The sizes are compared first, so that memcmp stays within both texts.
  return _size == other._size && std::memcmp(_text, other._text, _size) == 0;
}
bool QUVString::operator!=(const QUVString& other) const { return !(*this == other); }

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
  // Direction 1 finds the first match at or after start, any other value the last one that begins
  // at or before it: in "abcabc", "abc" from 2 gives 3 forward and 0 backward.
  const std::size_t found =
      direction == 1 ? _text.find(text._text, from) : _text.rfind(text._text, from);
  return found == std::string::npos ? -1 : static_cast<int>(found);
}
