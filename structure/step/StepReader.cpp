/*
 * Reads an exchange structure in one forward pass and hands the instances whose keyword has a rule
 * to the builder. ReadExchangeStructure makes one ExchangeReader, whose Read takes the header,
 * then the data sections, then the closing word. The methods draw tokens from one lexer, so each
 * starts where the one before it stopped, and the lexer's keyword, number and line hold only until
 * a later token replaces them. Parameters fills one shared list, which goes to the builder before
 * the next record clears it. The first false ends the pass, with the message in the caller's
 * error.
 */
#include "structure/step/StepReader.h"

#include <cstdint>
#include <vector>

#include "structure/step/StepLexer.h"

namespace structure::step {

namespace {

const char kFirstWord[] = "ISO-10303-21";
const char kLastWord[] = "END-ISO-10303-21";

class ExchangeReader {
 public:
  ExchangeReader(std::istream& in, StepContentBuilder& builder, std::string& error,
                 std::size_t blockBytes)
      : _lexer(in, blockBytes), _builder(builder), _error(error) {}

  bool Read() {
    if (!Word(kFirstWord, "at the beginning of the file") || !Expect(Token::Semicolon, "';'") ||
        !Word("HEADER", "after ISO-10303-21;") || !Expect(Token::Semicolon, "';'") || !Header())
      return false;
    // A file may go from its header straight to the closing word: no data section is demanded.
    for (;;) {
      const Token token = Next();
      if (token == Token::Keyword && _lexer.Keyword() == "DATA") {
        if (!Data()) return false;
      } else if (token == Token::Keyword && _lexer.Keyword() == kLastWord) {
        // What follows the last word is no part of the exchange structure.
        return Expect(Token::Semicolon, "';'");
      } else {
        return Expected("DATA or END-ISO-10303-21", token);
      }
    }
  }

 private:
  Token Next() { return _lexer.Next(); }

  // Always false, so that a check can end in "|| Expected(...)". The lexer composes the message,
  // and its own error takes precedence where the token found is one.
  bool Expected(const char* what, Token found) {
    _lexer.Expected(what, found);
    _error = _lexer.Error();
    return false;
  }

  bool Expect(Token wanted, const char* what) {
    const Token token = Next();
    return token == wanted || Expected(what, token);
  }

  bool Word(const char* word, const char* where) {
    const Token token = Next();
    return (token == Token::Keyword && _lexer.Keyword() == word) ||
           Expected((std::string(word) + " " + where).c_str(), token);
  }

  // The header's entities up to ENDSEC: read for their grammar only.
  bool Header() {
    for (;;) {
      const Token token = Next();
      if (token != Token::Keyword) return Expected("a header entity or ENDSEC", token);
      if (_lexer.Keyword() == "ENDSEC") return Expect(Token::Semicolon, "';'");
      if (!Expect(Token::Open, "'(' after the keyword") || !Parameters(false) ||
          !Expect(Token::Semicolon, "';' after the header entity"))
        return false;
    }
  }

  // After DATA: its parameters if any, then the instances up to ENDSEC.
  bool Data() {
    Token token = Next();
    // Both "DATA;" and "DATA(...);" are taken.
    if (token == Token::Open) {
      if (!Parameters(false)) return false;
      token = Next();
    }
    if (token != Token::Semicolon) return Expected("';' after DATA", token);
    for (;;) {
      // On false the lexer has read nothing, so the Next below meets the same instance from its
      // '#'. On true the '(' is already passed, which is where Instance also calls SimpleInstance.
      if (_lexer.SimpleInstanceHead()) {
        if (!SimpleInstance(_lexer.EntityNumber(), _lexer.Line())) return false;
        continue;
      }
      token = Next();
      if (token == Token::EntityName) {
        if (!Instance()) return false;
      } else if (token == Token::Keyword && _lexer.Keyword() == "ENDSEC") {
        return Expect(Token::Semicolon, "';'");
      } else {
        return Expected("an entity instance (#N=...) or ENDSEC", token);
      }
    }
  }

  // The keyword of an entity: no word of the file's frame.
  bool EntityKeyword(Token token, const char* what) {
    if (token != Token::Keyword) return Expected(what, token);
    // The lexer lets '-' into a keyword for the sake of the frame's words, so it has to be refused
    // here.
    if (_lexer.Keyword().find('-') != std::string_view::npos)
      return Expected((std::string(what) + " (a keyword holds no '-')").c_str(), token);
    return true;
  }

  const EntityRule* Rule(bool partial) const {
    // A cut keyword is only the beginning of the word and could equal a shorter name, so it gets
    // no rule.
    return _lexer.KeywordCut() ? nullptr : FindEntityRule(_lexer.Keyword(), partial);
  }

  // After #N: the rest of the instance, up to its ';'.
  bool Instance() {
    // Number and line are copied now, because the tokens that follow move both on.
    const std::uint64_t number = _lexer.EntityNumber();
    const std::uint64_t line = _lexer.Line();
    if (!Expect(Token::Equals, "'=' after the entity's number")) return false;
    Token token = Next();
    if (token == Token::Open) return Complex(number, line);
    if (!EntityKeyword(token, "an entity's keyword or '(' after '='") ||
        !Expect(Token::Open, "'(' after the entity's keyword"))
      return false;
    return SimpleInstance(number, line);
  }

  // After the '(' of a simple instance, its keyword the lexer's: the rest.
  bool SimpleInstance(std::uint64_t number, std::uint64_t line) {
    // Looked up before the parameters, which may hold typed ones with keywords of their own.
    const EntityRule* rule = Rule(false);
    if (!Parameters(rule != nullptr) || !Expect(Token::Semicolon, "';' after the instance"))
      return false;
    return !rule ||
           _builder.Add({*rule, number, line, _parameters.Data(), _parameters.Count()}, _error);
  }

  // For "#5=(A(1)B(2));" the loop turns once for A and once for B, then ends at ')' with partials
  // at 2. "#5=()" is refused, since ')' counts only after a partial entity.
  bool Complex(std::uint64_t number, std::uint64_t line) {
    _builder.BeginComplex();
    std::size_t partials = 0;
    for (;;) {
      const Token token = Next();
      if (token == Token::Close && partials > 0) break;
      if (!EntityKeyword(token, partials == 0 ? "the keyword of a partial entity"
                                              : "the keyword of a partial entity or ')'"))
        return false;
      const EntityRule* rule = Rule(true);
      if (!Expect(Token::Open, "'(' after the partial entity's keyword") ||
          !Parameters(rule != nullptr))
        return false;
      // A partial entity without a rule is checked and passed, but still counts in partials.
      if (rule && !_builder.AddPartial(
                      {*rule, number, line, _parameters.Data(), _parameters.Count()}, _error))
        return false;
      ++partials;
    }
    // The complex instance is completed only once its ';' is found.
    return Expect(Token::Semicolon, "';' after the instance") &&
           _builder.EndComplex(number, line, _error);
  }

  // After the '(' of a record: its parameters up to the matching ')'; with
  // keep, the top-level ones in _parameters.
  bool Parameters(bool keep) {
    _parameters.Clear();
    if (_lexer.ReadParameters(keep ? &_parameters : nullptr) == Token::Close) return true;
    _error = _lexer.Error();
    return false;
  }

  StepLexer _lexer;
  StepContentBuilder& _builder;
  std::string& _error;
  ParameterList _parameters;
};

}  // namespace

bool ReadExchangeStructure(std::istream& in, StepContentBuilder& builder, std::string& error,
                           std::size_t blockBytes) {
  return ExchangeReader(in, builder, error, blockBytes).Read();
}

}  // namespace structure::step
