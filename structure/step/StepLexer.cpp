#include "structure/step/StepLexer.h"

#include <array>

#include "structure/ShownText.h"

namespace structure::step {

namespace {

// An entity number of more digits could overflow; none is that large.
constexpr std::size_t kMaxEntityDigits = 18;

enum CharClass : std::uint8_t {
  kOther = 0,
  kBlank = 1,        // space, tab, carriage return
  kNewline = 2,      // line feed
  kUpper = 4,        // A-Z and _
  kDigit = 8,        // 0-9
  kLower = 16,       // a-z
  kStringStop = 32,  // what ends the plain run of a string: ' \n \r NUL
  kHex = 64,         // 0-9 A-F
};

constexpr std::array<std::uint8_t, 256> Classes() {
  std::array<std::uint8_t, 256> classes{};
  classes[' '] = classes['\t'] = kBlank;
  classes['\r'] = kBlank | kStringStop;
  classes['\n'] = kNewline | kStringStop;
  classes['\''] = kStringStop;
  classes[0] = kStringStop;
  for (std::size_t c = 'A'; c <= 'Z'; ++c) classes[c] = kUpper;
  classes['_'] = kUpper;
  for (std::size_t c = 'a'; c <= 'z'; ++c) classes[c] = kLower;
  for (std::size_t c = '0'; c <= '9'; ++c) classes[c] = kDigit | kHex;
  for (std::size_t c = 'A'; c <= 'F'; ++c) classes[c] |= kHex;
  return classes;
}

constexpr std::array<std::uint8_t, 256> kClasses = Classes();

inline std::uint8_t ClassOf(int c) { return kClasses[static_cast<unsigned char>(c)]; }

std::string Shown(int c) {
  if (c < 0) return "the end of the file";
  const char text[] = {static_cast<char>(c), '\0'};
  return "'" + Escaped(std::string_view(text, 1)) + "'";
}

}  // namespace

StepLexer::StepLexer(std::istream& in, std::size_t blockBytes)
    : _in(in), _block(blockBytes < 1 ? 1 : blockBytes) {}

bool StepLexer::Refill() {
  if (!_in) return false;
  _in.read(_block.data(), static_cast<std::streamsize>(_block.size()));
  const auto count = static_cast<std::size_t>(_in.gcount());
  _at = _block.data();
  _end = _at + count;
  return _at < _end;
}

Token StepLexer::Fail(std::uint64_t line, const std::string& what) {
  _error = std::to_string(line) + ": " + what;
  return Token::Error;
}

// After "/*": passes the comment, false where it does not end.
bool StepLexer::SkipComment() {
  for (;;) {
    if (_at == _end && !Refill()) return false;
    const char c = *_at++;
    if (c == '\n') {
      ++_line;
    } else if (c == '*' && Peek() == '/') {
      ++_at;
      return true;
    }
  }
}

// A byte order mark before the first line is no part of the text.
bool StepLexer::SkipByteOrderMark() {
  _started = true;
  for (const char mark : {'\xEF', '\xBB', '\xBF'}) {
    if (Peek() != static_cast<unsigned char>(mark)) return mark == '\xEF';
    ++_at;
  }
  return true;
}

Token StepLexer::Next() {
  if (!_started && !SkipByteOrderMark())
    return Fail(1, "the file begins with a byte order mark that is cut short");
  for (;;) {
    // Blanks, in runs within the block.
    while (_at < _end) {
      const std::uint8_t kind = ClassOf(*_at);
      if (kind & kBlank) {
        ++_at;
      } else if (kind & kNewline) {
        ++_at;
        ++_line;
      } else {
        break;
      }
    }
    const int c = Peek();
    _tokenLine = _line;
    if (c < 0) {
      if (_in.bad()) return Fail(_line, "the file cannot be read further");
      return Token::End;
    }
    const std::uint8_t kind = ClassOf(c);
    if (kind & (kBlank | kNewline)) continue;
    if (c == '/') {
      ++_at;
      if (Peek() != '*') return Fail(_line, "expected \"/*\" to begin a comment, found '/'");
      ++_at;
      if (!SkipComment())
        return Fail(_tokenLine, "the comment that begins here does not end (no \"*/\")");
      continue;
    }
    if (kind & kUpper) return ReadKeyword();
    if (kind & kDigit) return ReadNumber();
    if (kind & kLower) {
      _keywordSize = 0;
      return LowerCase();
    }
    switch (c) {
      case '!':
        ++_at;
        if (!(ClassOf(Peek()) & kUpper))
          return Fail(_line, "expected a user-defined keyword after '!', found " + Shown(Peek()));
        return ReadKeyword();
      case '#':
        return ReadEntityName();
      case '\'':
        return ReadString();
      case '+':
      case '-':
        return ReadNumber();
      case '.':
        return ReadEnumeration();
      case '"':
        return ReadBinary();
      case '$':
        ++_at;
        return Token::Null;
      case '*':
        ++_at;
        return Token::Derived;
      case '(':
        ++_at;
        return Token::Open;
      case ')':
        ++_at;
        return Token::Close;
      case ',':
        ++_at;
        return Token::Comma;
      case '=':
        ++_at;
        return Token::Equals;
      case ';':
        ++_at;
        return Token::Semicolon;
      default:
        return Fail(_line, "unexpected character " + Shown(c));
    }
  }
}

Token StepLexer::ReadKeyword() {
  _keywordSize = 0;
  _keywordCut = false;
  for (;;) {
    const int c = Peek();
    if (c < 0 || !((ClassOf(c) & (kUpper | kDigit)) || c == '-')) break;
    if (_keywordSize < kMaxKeptKeyword)
      _keyword[_keywordSize++] = static_cast<char>(c);
    else
      _keywordCut = true;
    ++_at;
  }
  if (ClassOf(Peek()) & kLower) return LowerCase();
  return Token::Keyword;
}

// A word in small letters where the grammar has only capitals: a keyword,
// an enumeration or an exponent written in lower case.
Token StepLexer::LowerCase() {
  std::string word(_keyword, _keywordSize);
  for (int c = Peek(); c >= 0 && (ClassOf(c) & (kUpper | kDigit | kLower)) && word.size() < 40;
       c = Peek()) {
    word += static_cast<char>(c);
    ++_at;
  }
  return Fail(_tokenLine, "\"" + word +
                              "\" is in lower case: keywords, enumerations and exponents are "
                              "written in capitals");
}

Token StepLexer::ReadEntityName() {
  ++_at;  // '#'
  std::size_t digits = 0;
  _number = 0;
  for (int c = Peek(); c >= 0 && (ClassOf(c) & kDigit); c = Peek()) {
    if (++digits > kMaxEntityDigits)
      return Fail(_line,
                  "an entity number of more than " + std::to_string(kMaxEntityDigits) + " digits");
    _number = _number * 10 + static_cast<std::uint64_t>(c - '0');
    ++_at;
  }
  if (digits == 0)
    return Fail(_line, "expected the digits of an entity number after '#', found " + Shown(Peek()));
  return Token::EntityName;
}

Token StepLexer::ReadString() {
  ++_at;  // the opening apostrophe
  _text.clear();
  for (;;) {
    const char* run = _at;
    while (run < _end && !(ClassOf(*run) & kStringStop)) ++run;
    if (_capture) _text.append(_at, run);
    _at = run;
    if (_at == _end) {
      if (!Refill()) return Fail(_tokenLine, "the string that begins here does not end (no ')");
      continue;
    }
    const char c = *_at++;
    if (c == '\'') {
      if (Peek() != '\'') return Token::String;
      ++_at;
      if (_capture) _text += '\'';
    } else if (c == '\n') {
      ++_line;  // a line break inside a string is no part of it
    } else if (c == '\0') {
      return Fail(_line, "a NUL byte in a string");
    }
  }
}

Token StepLexer::ReadNumber() {
  _keywordSize = 0;  // no part of a word in lower case that follows
  if (*_at == '+' || *_at == '-') ++_at;
  auto digits = [this] {
    std::size_t count = 0;
    for (int c = Peek(); c >= 0 && (ClassOf(c) & kDigit); c = Peek()) {
      ++_at;
      ++count;
    }
    return count;
  };
  if (digits() == 0) return Fail(_line, "expected a digit, found " + Shown(Peek()));
  if (Peek() == '.') {
    ++_at;
    digits();
    if (Peek() == 'E') {
      ++_at;
      if (Peek() == '+' || Peek() == '-') ++_at;
      if (digits() == 0)
        return Fail(_line, "expected the digits of an exponent, found " + Shown(Peek()));
    }
  }
  if (ClassOf(Peek()) & kLower) return LowerCase();
  return Token::Number;
}

Token StepLexer::ReadEnumeration() {
  ++_at;  // '.'
  _keywordSize = 0;
  int c = Peek();
  if (ClassOf(c) & kLower) return LowerCase();
  if (!(ClassOf(c) & kUpper))
    return Fail(_line, "expected the name of an enumeration after '.', found " + Shown(c));
  while (ClassOf(c = Peek()) & (kUpper | kDigit)) ++_at;
  if (ClassOf(c) & kLower) return LowerCase();
  if (c != '.') return Fail(_line, "expected '.' to end an enumeration, found " + Shown(c));
  ++_at;
  return Token::Enumeration;
}

Token StepLexer::ReadBinary() {
  ++_at;  // '"'
  const int first = Peek();
  if (first < '0' || first > '3')
    return Fail(_line, "expected a binary's count of unused bits (0 to 3), found " + Shown(first));
  ++_at;
  int c = Peek();
  while (ClassOf(c) & kHex) {
    ++_at;
    c = Peek();
  }
  if (c != '"')
    return Fail(_line, "expected a hexadecimal digit or '\"' in a binary, found " + Shown(c));
  ++_at;
  return Token::Binary;
}

}  // namespace structure::step
