// The tokens of an ISO 10303-21 exchange structure, read from a stream in
// blocks of fixed size: however long a string, a comment or the file, the
// lexer holds one block and the token it is asked to keep.
//
//   step::StepLexer lexer(in);
//   for (step::Token token = lexer.Next(); token != step::Token::End; token = lexer.Next())
//     if (token == step::Token::Error) return lexer.Error();  // "12: ..."
//
// Keywords are capitals, digits, '_' and '-' (the file's first and last
// words hold '-'), or '!' and a user-defined name. A string's text is kept
// only while CaptureStrings is on, with its doubled apostrophes made single
// and its line breaks left out; its escapes are StepString's to decode.
// Whitespace and comments between tokens are passed.
#ifndef STRUCTURE_STEP_STEPLEXER_H
#define STRUCTURE_STEP_STEPLEXER_H

#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "structure/step/StepParameters.h"

namespace structure::step {

enum class Token : std::uint8_t {
  End,          // the end of the stream
  Keyword,      // KEYWORD, !USER_KEYWORD
  EntityName,   // #123
  String,       // 'text'
  Number,       // 12, -1.5E3
  Enumeration,  // .TRUE.
  Binary,       // "0FF"
  Null,         // $
  Derived,      // *
  Open,         // (
  Close,        // )
  Comma,        // ,
  Equals,       // =
  Semicolon,    // ;
  Error,        // Error() says what
};

// The longest keyword kept whole; a longer one is known to be longer.
constexpr std::size_t kMaxKeptKeyword = 64;

// The bytes read from the stream at a time.
constexpr std::size_t kStepBlockBytes = std::size_t{1} << 16;

// Lists and typed parameters nested deeper than this are refused.
constexpr std::size_t kMaxNesting = 100;

class StepLexer {
 public:
  // blockBytes is for the tests, which read a few bytes at a time so that
  // every token meets the end of a block somewhere.
  explicit StepLexer(std::istream& in, std::size_t blockBytes = kStepBlockBytes);

  Token Next();

  // Where the block holds the whole head of a simple instance, "#N=KEYWORD("
  // with blanks at most between its tokens: reads it and gives true, with
  // the number and keyword as EntityNumber and Keyword give them. Else reads
  // nothing and gives false, and Next reads the instance token by token.
  bool SimpleInstanceHead();

  // After the '(' of a record: reads its parameters up to the matching ')',
  // checked against the grammar, and gives Close; or Error. With keep, the
  // top-level parameters go into it, a string's text decoded, and so do the
  // entity references of a top-level list. In one loop over the block,
  // without a token for each parameter: nearly every instance of a file
  // with geometry is passed so, with keep null.
  Token ReadParameters(ParameterList* keep);

  // The last token as a message names it: "';'", "\"ENDSEC\"", "#12".
  std::string Describe(Token token) const;
  // Fails with "LINE: expected WHAT, found ..." for the token found, or
  // with the lexer's error where the token is one.
  Token Expected(const char* what, Token found);

  // The keyword of the last Keyword token, cut at kMaxKeptKeyword.
  std::string_view Keyword() const { return {_keyword, _keywordSize}; }
  bool KeywordCut() const { return _keywordCut; }
  // The number of the last EntityName token.
  std::uint64_t EntityNumber() const { return _number; }
  // The text of the last String token while CaptureStrings is on.
  const std::string& Text() const { return _text; }
  void CaptureStrings(bool capture) { _capture = capture; }

  // The line (from 1) where the last token began.
  std::uint64_t Line() const { return _tokenLine; }
  // What the last Error token is: "LINE: what".
  const std::string& Error() const { return _error; }

 private:
  bool Refill();
  int Peek() { return _at < _end || Refill() ? static_cast<unsigned char>(*_at) : -1; }
  Token Fail(std::uint64_t line, const std::string& what);
  // The token at the reading place, which breaks the grammar: lexed, then
  // reported as not what was wanted.
  Token ExpectedHere(const char* what);
  std::size_t SkipDigits();
  bool Keep(ParameterList& keep);
  bool SkipByteOrderMark();
  bool SkipComment();
  // The token of several characters that begins with c here, read; End
  // where none begins with c.
  Token ReadValue(char c);
  Token ReadKeyword();
  Token ReadEntityName();
  Token ReadString();
  Token ReadNumber();
  Token ReadEnumeration();
  Token ReadBinary();
  Token LowerCase();

  std::istream& _in;
  std::vector<char> _block;
  const char* _at = nullptr;
  const char* _end = nullptr;
  bool _started = false;
  std::uint64_t _line = 1;
  std::uint64_t _tokenLine = 1;
  char _keyword[kMaxKeptKeyword] = {};
  std::size_t _keywordSize = 0;
  bool _keywordCut = false;
  std::uint64_t _number = 0;
  std::string _text;
  bool _capture = false;
  std::string _error;
  bool _typed[kMaxNesting] = {};   // by depth, for ReadParameters
  Token _keepOpened = Token::End;  // what Keep opened: Open, Keyword or End
};

}  // namespace structure::step

#endif
