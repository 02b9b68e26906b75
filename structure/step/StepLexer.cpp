/*
 * Splits the text of a STEP file, read from a stream one block at a time, into tokens, counting
 * lines for the messages. The reading place and the block's end are shared by all the reading
 * methods: each passes a run of characters within the block and fetches the next block only when
 * the run reaches the end. Next gives one token at a time, while two quicker ways read an
 * instance's head and its whole parameter list without going through it. The head leaves the
 * reading place just after the opening parenthesis, which is where the parameter list begins. A
 * failure stores a message with its line and comes back as the error token.
 */
#include "structure/step/StepLexer.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "structure/ShownText.h"
#include "structure/step/StepString.h"

namespace structure::step {

namespace {

// An entity number of more digits could overflow; none is that large.
constexpr std::size_t kMaxEntityDigits = 18;

// The classes are bits, so that one test can ask for several and a character can have more than
// one: 'A' is kUpper, kHex and kWord, 4 + 64 + 128 = 196.
enum CharClass : std::uint8_t {
  kOther = 0,
  kBlank = 1,        // space, tab, carriage return
  kNewline = 2,      // line feed
  kUpper = 4,        // A-Z and _
  kDigit = 8,        // 0-9
  kLower = 16,       // a-z
  kStringStop = 32,  // what ends the plain run of a string: ' \n \r NUL
  kHex = 64,         // 0-9 A-F
  kWord = 128,       // what a keyword holds after its first letter: A-Z _ 0-9 -
};

// The order matters: the letters and digits are assigned first, and kHex and kWord are added to
// them afterwards, since a later plain assignment would erase the added bits. '-' gets kWord
// alone, so it can continue a keyword but not begin one.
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
  for (std::size_t c = 0; c < classes.size(); ++c)
    if (classes[c] & (kUpper | kDigit)) classes[c] |= kWord;
  classes['-'] |= kWord;
  return classes;
}

constexpr std::array<std::uint8_t, 256> kClasses = Classes();

// The cast keeps the index within the table for a negative value too: -1 becomes 255, which has no
// class, so the class tests fail on it without a check of their own.
inline std::uint8_t ClassOf(int c) { return kClasses[static_cast<unsigned char>(c)]; }

// The tokens of one character; Error for every other character.
constexpr std::array<Token, 256> SingleTokens() {
  std::array<Token, 256> tokens{};
  for (Token& token : tokens) token = Token::Error;
  tokens['$'] = Token::Null;
  tokens['*'] = Token::Derived;
  tokens['('] = Token::Open;
  tokens[')'] = Token::Close;
  tokens[','] = Token::Comma;
  tokens['='] = Token::Equals;
  tokens[';'] = Token::Semicolon;
  return tokens;
}

constexpr std::array<Token, 256> kSingleTokens = SingleTokens();

// What a string's text is where it needs neither a change nor decoding:
// printable ASCII and tabs, but apostrophes and backslashes.
constexpr std::array<bool, 256> PlainCharacters() {
  std::array<bool, 256> plain{};
  for (std::size_t c = 0x20; c < 0x7F; ++c) plain[c] = c != '\'' && c != '\\';
  plain['\t'] = true;
  return plain;
}

constexpr std::array<bool, 256> kPlain = PlainCharacters();

// One comparison covers both bounds: a character below '0' wraps to a large value, as '/' gives
// 255.
inline bool IsDigit(char c) { return static_cast<unsigned char>(c - '0') < 10; }

// The caller passes at most kMaxEntityDigits digits; 18 nines are below 2^64, so the sum cannot
// wrap.
std::uint64_t NumberOf(const char* digits, const char* end) {
  std::uint64_t number = 0;
  for (; digits < end; ++digits) number = number * 10 + static_cast<std::uint64_t>(*digits - '0');
  return number;
}

// A string's text needs decoding where it holds an escape or a byte of 128
// or above.
bool NeedsDecoding(const std::string& text) {
  for (const char c : text)
    if (c == '\\' || static_cast<unsigned char>(c) >= 0x80) return true;
  return false;
}

inline const char* Digits(const char* at, const char* end) {
  while (at < end && IsDigit(*at)) ++at;
  return at;
}

// Where a number (-1, 2.5E-3) or an entity reference (#12) that begins at
// at ends, if it is valid and ends before end, followed by a character that
// is none of its own; null otherwise, where the lexer reads it as it comes.
const char* PassSimple(const char* at, const char* end) {
  // "#12," gives the place of the comma. "#12" at the very end of the block gives null, since the
  // next block may hold more digits.
  if (*at == '#') {
    const char* digits = at + 1;
    const char* past = Digits(digits, end);
    if (past == digits || past - digits > static_cast<std::ptrdiff_t>(kMaxEntityDigits) ||
        past == end)
      return nullptr;
    return ClassOf(*past) & (kUpper | kLower) ? nullptr : past;
  }
  if (*at == '-' || *at == '+') ++at;
  const char* digits = at;
  at = Digits(at, end);
  // Any other character, such as an apostrophe or a parenthesis, also ends here with null, so the
  // caller may try this on whatever comes next.
  if (at == digits || at == end) return nullptr;
  if (*at == '.') {
    at = Digits(at + 1, end);
    if (at == end) return nullptr;
    if (*at == 'E') {
      ++at;
      if (at < end && (*at == '-' || *at == '+')) ++at;
      const char* exponent = at;
      at = Digits(at, end);
      if (at == exponent || at == end) return nullptr;
    }
  }
  // A small letter, as in "2.5e-3", is left to ReadNumber, which words the error.
  return ClassOf(*at) & kLower ? nullptr : at;
}

std::string Shown(int c) {
  if (c < 0) return "the end of the file";
  const char text[] = {static_cast<char>(c), '\0'};
  return "'" + Escaped(std::string_view(text, 1)) + "'";
}

}  // namespace

// A block of no bytes could never be filled, so the size is at least 1.
StepLexer::StepLexer(std::istream& in, std::size_t blockBytes)
    : _in(in), _block(blockBytes < 1 ? 1 : blockBytes) {}

// Overwrites the block, so it may be called only once the reading place has reached the end, and
// pointers into the old text are lost. A last, short read still gives its bytes: with blocks of 4,
// a file of 10 bytes comes as 4, 4 and 2, and the call after that returns false.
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

// At '/': passes the comment that begins there, or fails where none does or
// where it does not end.
bool StepLexer::SkipComment() {
  // Kept because a comment without an end is reported where it begins, not at the end of the file.
  const std::uint64_t begins = _line;
  ++_at;
  if (Peek() != '*') {
    Fail(_line, "expected \"/*\" to begin a comment, found '/'");
    return false;
  }
  ++_at;
  for (;;) {
    if (_at == _end && !Refill()) {
      Fail(begins, "the comment that begins here does not end (no \"*/\")");
      return false;
    }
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
    // Only a missing first byte means that there is no mark, and then nothing has been passed.
    // Once the first byte is taken, a different second or third one is a failure.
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
    // Peek may have brought in a new block that begins with blanks; they are sent back to the loop
    // above, and the token's line is set again afterwards.
    const int c = Peek();
    _tokenLine = _line;
    if (c < 0) {
      // A read that failed also looks like the end; without this test a file cut off by an error
      // would pass as complete.
      if (_in.bad()) return Fail(_line, "the file cannot be read further");
      return Token::End;
    }
    const std::uint8_t kind = ClassOf(c);
    if (kind & (kBlank | kNewline)) continue;
    if (c == '/') {
      if (!SkipComment()) return Token::Error;
      continue;
    }
    if (kind & kLower) {
      // Otherwise the message would begin with the letters of an earlier keyword.
      _keywordSize = 0;
      return LowerCase();
    }
    // The first tokens of every instance, read without the dispatch.
    const Token single = kSingleTokens[static_cast<unsigned char>(c)];
    if (single != Token::Error) {
      ++_at;
      return single;
    }
    if (kind & kUpper) return ReadKeyword();
    if (c == '#') return ReadEntityName();
    const Token value = ReadValue(static_cast<char>(c));
    // End from ReadValue means that the character begins no value. It cannot be the end of the
    // file here, since that was handled above.
    if (value != Token::End) return value;
    return Fail(_line, "unexpected character " + Shown(c));
  }
}

// Reads a head such as "#12 = PRODUCT(" in one go if it lies whole within the block. It works on
// copies and changes the lexer only after the last test, so that after false the same text can be
// read again through Next. A complex instance, a comment or a line break inside the head, or a
// keyword too long to keep gives false.
bool StepLexer::SimpleInstanceHead() {
  // The first token is left to Next, which passes a byte order mark.
  if (!_started) return false;
  const char* at = _at;
  std::uint64_t line = _line;
  for (; at < _end && (ClassOf(*at) & (kBlank | kNewline)); ++at)
    if (*at == '\n') ++line;
  if (at == _end || *at != '#') return false;
  const char* digits = ++at;
  std::uint64_t number = 0;
  for (; at < _end && IsDigit(*at); ++at)
    number = number * 10 + static_cast<std::uint64_t>(*at - '0');
  // The number may have wrapped in the loop above; it is not used if there are too many digits.
  if (at == digits || at - digits > static_cast<std::ptrdiff_t>(kMaxEntityDigits)) return false;
  // Line breaks are not passed here, so the line counted so far stays right for the whole head.
  auto blanks = [&] {
    while (at < _end && (*at == ' ' || *at == '\t')) ++at;
  };
  blanks();
  if (at == _end || *at != '=') return false;
  ++at;
  blanks();
  if (at == _end || !(ClassOf(*at) & kUpper)) return false;
  const char* word = at;
  while (at < _end && (ClassOf(*at) & (kUpper | kDigit))) ++at;
  const auto length = static_cast<std::size_t>(at - word);
  if (length > kMaxKeptKeyword) return false;
  blanks();
  if (at == _end || *at != '(') return false;
  std::memcpy(_keyword, word, length);
  _keywordSize = length;
  _keywordCut = false;
  _number = number;
  _tokenLine = _line = line;
  _at = at + 1;
  return true;
}

// The caller has looked at c but not passed it. End tells that c begins no value, and the reading
// place is then unchanged.
Token StepLexer::ReadValue(char c) {
  const std::uint8_t kind = ClassOf(c);
  if (kind & kUpper) return ReadKeyword();
  if (kind & kDigit) return ReadNumber();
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
    default:
      return Token::End;
  }
}

Token StepLexer::ReadKeyword() {
  _keywordSize = 0;
  _keywordCut = false;
  for (;;) {
    const char* run = _at;
    while (run < _end && (ClassOf(*run) & kWord)) ++run;
    const auto length = static_cast<std::size_t>(run - _at);
    // Letters beyond kMaxKeptKeyword are passed but not stored. Once the buffer is full, kept is 0
    // for later runs, and _keywordCut records that the stored name is incomplete.
    const std::size_t kept = std::min(length, kMaxKeptKeyword - _keywordSize);
    std::memcpy(_keyword + _keywordSize, _at, kept);
    _keywordSize += kept;
    _keywordCut = _keywordCut || kept < length;
    _at = run;
    // A run that stops before the block's end is complete; one that reaches it may go on in the
    // next block.
    if (run < _end || !Refill()) break;
  }
  if (ClassOf(Peek()) & kLower) return LowerCase();
  return Token::Keyword;
}

// A word in small letters where the grammar has only capitals: a keyword,
// an enumeration or an exponent written in lower case.
Token StepLexer::LowerCase() {
  // Begins with the capitals already stored, so "PRODuct" is shown whole; callers that have read
  // no keyword set _keywordSize to 0 first. The loop stops at 40 characters to keep the message
  // short.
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
  // The number and its count of digits carry over between blocks: "#12" before the break and "34"
  // after it give 1234 with 4 digits.
  for (;;) {
    const char* run = _at;
    for (; run < _end && IsDigit(*run); ++run)
      _number = _number * 10 + static_cast<std::uint64_t>(*run - '0');
    digits += static_cast<std::size_t>(run - _at);
    _at = run;
    if (run < _end || !Refill()) break;
  }
  // Checked once the digits are passed: a number of more digits has wrapped.
  if (digits > kMaxEntityDigits)
    return Fail(_line,
                "an entity number of more than " + std::to_string(kMaxEntityDigits) + " digits");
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
    // Without _capture the string goes through the same checks, but _text stays empty.
    if (_capture) _text.append(_at, run);
    _at = run;
    if (_at == _end) {
      if (!Refill()) return Fail(_tokenLine, "the string that begins here does not end (no ')");
      continue;
    }
    const char c = *_at++;
    if (c == '\'') {
      // Two apostrophes stand for one: 'it''s' gives it's. A single one ends the string, even
      // where the file ends right after it.
      if (Peek() != '\'') return Token::String;
      ++_at;
      if (_capture) _text += '\'';
    } else if (c == '\n') {
      // A carriage return also stops the run, matches none of these cases and is thus dropped,
      // while the line is counted at the line feed alone.
      ++_line;  // a line break inside a string is no part of it
    } else if (c == '\0') {
      return Fail(_line, "a NUL byte in a string");
    }
  }
}

std::size_t StepLexer::SkipDigits() {
  std::size_t count = 0;
  for (;;) {
    const char* run = _at;
    while (run < _end && IsDigit(*run)) ++run;
    count += static_cast<std::size_t>(run - _at);
    _at = run;
    if (run < _end || !Refill()) return count;
  }
}

Token StepLexer::ReadNumber() {
  _keywordSize = 0;  // no part of a word in lower case that follows
  if (*_at == '+' || *_at == '-') ++_at;
  if (SkipDigits() == 0) return Fail(_line, "expected a digit, found " + Shown(Peek()));
  if (Peek() == '.') {
    ++_at;
    // The count is ignored, since "2." is a whole number here.
    SkipDigits();
    // An exponent is read only after a decimal point, so "2E3" ends after the 2. PassSimple
    // follows the same rule, and the two must agree, or a number would be read differently where a
    // block cuts it.
    if (Peek() == 'E') {
      ++_at;
      if (Peek() == '+' || Peek() == '-') ++_at;
      if (SkipDigits() == 0)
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
  // Only the form is checked; the name itself is not stored.
  for (;;) {
    const char* run = _at;
    while (run < _end && (ClassOf(*run) & (kUpper | kDigit))) ++run;
    _at = run;
    if (run < _end || !Refill()) break;
  }
  c = Peek();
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
  // No digits at all are accepted too, as in "0" between its quotes.
  for (;;) {
    const char* run = _at;
    while (run < _end && (ClassOf(*run) & kHex)) ++run;
    _at = run;
    if (run < _end || !Refill()) break;
  }
  const int c = Peek();
  if (c != '"')
    return Fail(_line, "expected a hexadecimal digit or '\"' in a binary, found " + Shown(c));
  ++_at;
  return Token::Binary;
}

// Keyword and number come from the lexer's present state, so this fits only the token read last.
std::string StepLexer::Describe(Token token) const {
  switch (token) {
    case Token::End:
      return "the end of the file";
    case Token::Keyword:
      return Quoted(Keyword()) + (_keywordCut ? "..." : "");
    case Token::EntityName:
      return "#" + std::to_string(_number);
    case Token::String:
      return "a string";
    case Token::Number:
      return "a number";
    case Token::Enumeration:
      return "an enumeration";
    case Token::Binary:
      return "a binary";
    case Token::Null:
      return "'$'";
    case Token::Derived:
      return "'*'";
    case Token::Open:
      return "'('";
    case Token::Close:
      return "')'";
    case Token::Comma:
      return "','";
    case Token::Equals:
      return "'='";
    case Token::Semicolon:
      return "';'";
    case Token::Error:
      break;
  }
  return "an error";
}

Token StepLexer::Expected(const char* what, Token found) {
  // A token that failed has already stored a more exact message, which must not be replaced.
  if (found == Token::Error) return found;
  return Fail(_tokenLine, std::string("expected ") + what + ", found " + Describe(found));
}

Token StepLexer::ExpectedHere(const char* what) {
  // The token is read only to be named in the message, so a string's text is not needed.
  _capture = false;
  return Expected(what, Next());
}

// Reads from just after the opening parenthesis to the one that closes it, with depth counting the
// open ones and _typed telling for each whether a typed parameter opened it. In
// "#1,(#2,#3),LENGTH(2.5))" the depth goes 1, 2, 1, 2, 1, 0. With a null keep the parameters are
// checked but not stored.
Token StepLexer::ReadParameters(ParameterList* keep) {
  enum class Want { First, Parameter, Separator };
  Want want = Want::First;
  std::size_t depth = 1;
  _typed[0] = false;
  _capture = false;
  for (;;) {
    if (_at == _end && !Refill()) {
      return ExpectedHere(want == Want::Separator
                              ? (_typed[depth - 1] ? "')' after a typed parameter" : "',' or ')'")
                              : "a parameter");
    }
    const char c = *_at;
    if (want == Want::Separator) {
      // A typed parameter holds exactly one value, so no comma is taken inside it.
      if (c == ',' && !_typed[depth - 1]) {
        ++_at;
        want = Want::Parameter;
        continue;
      }
      if (c == ')') {
        ++_at;
        if (--depth == 0) return Token::Close;
        continue;
      }
    }
    const std::uint8_t kind = ClassOf(c);
    if (kind & kBlank) {
      ++_at;
      continue;
    }
    if (kind & kNewline) {
      ++_at;
      ++_line;
      continue;
    }
    if (c == '/') {
      if (!SkipComment()) return Token::Error;
      continue;
    }
    if (want == Want::Separator)
      return ExpectedHere(_typed[depth - 1] ? "')' after a typed parameter" : "',' or ')'");
    // An empty list "()" is valid, but a parenthesis after a comma is not: want is then Parameter,
    // and "(1,)" fails below.
    if (c == ')' && want == Want::First && !_typed[depth - 1]) {
      ++_at;
      if (--depth == 0) return Token::Close;
      want = Want::Separator;
      continue;
    }
    _tokenLine = _line;
    if (keep && depth == 1) {
      if (!Keep(*keep)) return Token::Error;
      want = Want::Separator;
      if (_keepOpened != Token::End) {
        // Tested before the write, so that the index into _typed stays below kMaxNesting.
        if (depth >= kMaxNesting)
          return Fail(_tokenLine, "lists nested deeper than " + std::to_string(kMaxNesting));
        _typed[depth++] = _keepOpened == Token::Keyword;
        want = _keepOpened == Token::Open ? Want::First : Want::Parameter;
      }
      continue;
    }
    // The entity references of a kept top-level list are kept.
    const bool keepReference = keep && depth == 2 && !_typed[1];
    // The common parameters, numbers and entity references, that lie whole
    // within the block: passed here; any other, or one that the block cuts,
    // by the lexer's own reading.
    if (const char* end = PassSimple(_at, _end)) {
      // The list's own slot is still the last one, since slots are added only at depth 1. Of
      // "(#2,(#3),#4)" it gets 2 and 4, as #3 lies deeper.
      if (keepReference && c == '#') keep->Back().references.push_back(NumberOf(_at + 1, end));
      _at = end;
      want = Want::Separator;
      continue;
    }
    // Stands for '$' and '*' as well; below, it only matters that the token opens nothing.
    Token token = Token::Number;
    if (c == '$' || c == '*') {
      ++_at;
    } else if (c == '(') {
      ++_at;
      token = Token::Open;
    } else {
      token = ReadValue(c);
      if (token == Token::End) return ExpectedHere("a parameter");
    }
    if (token == Token::Error) return token;
    if (keepReference && token == Token::EntityName) keep->Back().references.push_back(_number);
    want = Want::Separator;
    if (token == Token::Keyword) {
      // Next passes blanks and comments that stand between the keyword and its parenthesis.
      const Token open = Next();
      if (open != Token::Open) return Expected("'(' after a typed parameter's keyword", open);
    }
    if (token == Token::Keyword || token == Token::Open) {
      if (depth >= kMaxNesting)
        return Fail(_tokenLine, "lists nested deeper than " + std::to_string(kMaxNesting));
      _typed[depth++] = token == Token::Keyword;
      want = token == Token::Open ? Want::First : Want::Parameter;
    }
  }
}

// A top-level parameter of a kept record, at the reading place, into keep.
// A list or a typed parameter is opened, and _keepOpened tells which.
bool StepLexer::Keep(ParameterList& keep) {
  // Each call adds one slot, even for a value that is not stored, so that a slot's place equals
  // the parameter's place in the record.
  Parameter& slot = keep.Add();
  _keepOpened = Token::End;
  const char c = *_at;
  Token token = Token::Number;
  switch (c) {
    case '$':
      ++_at;
      slot.type = Parameter::Type::Null;
      return true;
    case '*':
      ++_at;
      return true;
    case '(':
      ++_at;
      slot.type = Parameter::Type::List;
      _keepOpened = Token::Open;
      return true;
    case '\'': {
      // A plain string that lies whole within the block goes straight into
      // its place: most names are so.
      const char* end = _at + 1;
      while (end < _end && kPlain[static_cast<unsigned char>(*end)]) ++end;
      // The character after the apostrophe must be in the block too, since a second apostrophe
      // there would mean that the string goes on.
      if (end + 1 < _end && *end == '\'' && end[1] != '\'') {
        slot.type = Parameter::Type::String;
        slot.text.assign(_at + 1, end);
        _at = end + 1;
        return true;
      }
      _capture = true;
      token = ReadString();
      _capture = false;
      break;
    }
    default:
      token = ReadValue(c);
      if (token == Token::End) {
        ExpectedHere("a parameter");
        return false;
      }
  }
  switch (token) {
    case Token::Error:
      return false;
    case Token::String: {
      slot.type = Parameter::Type::String;
      if (!NeedsDecoding(_text)) {
        // The swap saves a copy; what _text receives does not matter, since ReadString clears it
        // first.
        slot.text.swap(_text);
        return true;
      }
      std::string fault;
      if (DecodeStepString(_text, slot.text, fault)) return true;
      // The decoder's fault carries no line, so the line where the string begins is added here.
      Fail(_tokenLine, fault);
      return false;
    }
    case Token::EntityName:
      slot.type = Parameter::Type::Reference;
      slot.reference = _number;
      return true;
    case Token::Keyword: {
      const Token open = Next();
      if (open != Token::Open) {
        Expected("'(' after a typed parameter's keyword", open);
        return false;
      }
      _keepOpened = Token::Keyword;
      return true;
    }
    // Numbers, enumerations and binaries are passed without their value, and the slot keeps the
    // type that Add gave it.
    default:
      return true;
  }
}

}  // namespace structure::step
