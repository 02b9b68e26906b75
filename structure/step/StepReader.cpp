#include "structure/step/StepReader.h"

#include <cstdint>
#include <vector>

#include "structure/step/StepLexer.h"
#include "structure/step/StepString.h"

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
  enum Frame : std::uint8_t { kRecord, kList, kTyped };

  Token Next() { return _lexer.Next(); }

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
    if (token == Token::Open) {
      if (!Parameters(false)) return false;
      token = Next();
    }
    if (token != Token::Semicolon) return Expected("';' after DATA", token);
    for (;;) {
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
    if (_lexer.Keyword().find('-') != std::string_view::npos)
      return Expected((std::string(what) + " (a keyword holds no '-')").c_str(), token);
    return true;
  }

  const EntityRule* Rule(bool partial) const {
    return _lexer.KeywordCut() ? nullptr : FindEntityRule(_lexer.Keyword(), partial);
  }

  // After #N: the rest of the instance, up to its ';'.
  bool Instance() {
    const std::uint64_t number = _lexer.EntityNumber();
    const std::uint64_t line = _lexer.Line();
    if (!Expect(Token::Equals, "'=' after the entity's number")) return false;
    Token token = Next();
    if (token == Token::Open) return Complex(number, line);
    if (!EntityKeyword(token, "an entity's keyword or '(' after '='")) return false;
    const EntityRule* rule = Rule(false);
    if (!Expect(Token::Open, "'(' after the entity's keyword") || !Parameters(rule != nullptr))
      return false;
    if (!Expect(Token::Semicolon, "';' after the instance")) return false;
    return !rule || _builder.Add({*rule, number, line, _parameters.data(), _count}, _error);
  }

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
      if (rule && !_builder.AddPartial({*rule, number, line, _parameters.data(), _count}, _error))
        return false;
      ++partials;
    }
    return Expect(Token::Semicolon, "';' after the instance") &&
           _builder.EndComplex(number, line, _error);
  }

  // The next top-level parameter's place, cleared.
  Parameter& Slot() {
    if (_count == _parameters.size()) _parameters.emplace_back();
    Parameter& slot = _parameters[_count++];
    slot.type = Parameter::Type::Other;
    slot.text.clear();
    slot.references.clear();
    return slot;
  }

  // After the '(' of a record: its parameters up to the matching ')'. With
  // capture, the top-level ones are kept in _parameters, and the entity
  // references of a top-level list in its slot.
  bool Parameters(bool capture) {
    if (!capture) {
      if (_lexer.SkipParameters() == Token::Close) return true;
      _error = _lexer.Error();
      return false;
    }
    enum class Want { First, Parameter, Separator };
    Want want = Want::First;
    _count = 0;
    _frames.assign(1, kRecord);
    for (;;) {
      const bool top = _frames.size() == 1;
      _lexer.CaptureStrings(capture && top);
      const Token token = Next();
      if (want == Want::Separator) {
        if (token == Token::Close) {
          _frames.pop_back();
          if (_frames.empty()) return true;
        } else if (token == Token::Comma && _frames.back() != kTyped) {
          want = Want::Parameter;
        } else {
          return Expected(_frames.back() == kTyped ? "')' after a typed parameter" : "',' or ')'",
                          token);
        }
        continue;
      }
      if (token == Token::Close && want == Want::First && _frames.back() != kTyped) {
        _frames.pop_back();
        if (_frames.empty()) return true;
        want = Want::Separator;
        continue;
      }
      Parameter* slot = capture && top ? &Slot() : nullptr;
      want = Want::Separator;
      switch (token) {
        case Token::Open:
        case Token::Keyword:
          if (token == Token::Keyword &&
              !Expect(Token::Open, "'(' after a typed parameter's keyword"))
            return false;
          if (_frames.size() >= kMaxNesting) {
            _error = std::to_string(_lexer.Line()) + ": lists nested deeper than " +
                     std::to_string(kMaxNesting);
            return false;
          }
          _frames.push_back(token == Token::Open ? kList : kTyped);
          if (slot && token == Token::Open) slot->type = Parameter::Type::List;
          want = token == Token::Open ? Want::First : Want::Parameter;
          break;
        case Token::EntityName:
          if (slot) {
            slot->type = Parameter::Type::Reference;
            slot->reference = _lexer.EntityNumber();
          } else if (capture && _frames.size() == 2 && _frames.back() == kList) {
            _parameters[_count - 1].references.push_back(_lexer.EntityNumber());
          }
          break;
        case Token::String:
          if (slot) {
            slot->type = Parameter::Type::String;
            std::string fault;
            if (!DecodeStepString(_lexer.Text(), slot->text, fault)) {
              _error = std::to_string(_lexer.Line()) + ": " + fault;
              return false;
            }
          }
          break;
        case Token::Null:
          if (slot) slot->type = Parameter::Type::Null;
          break;
        case Token::Number:
        case Token::Enumeration:
        case Token::Binary:
        case Token::Derived:
          break;
        default:
          return Expected("a parameter", token);
      }
    }
  }

  StepLexer _lexer;
  StepContentBuilder& _builder;
  std::string& _error;
  std::vector<Frame> _frames;
  std::vector<Parameter> _parameters;
  std::size_t _count = 0;
};

}  // namespace

bool ReadExchangeStructure(std::istream& in, StepContentBuilder& builder, std::string& error,
                           std::size_t blockBytes) {
  return ExchangeReader(in, builder, error, blockBytes).Read();
}

}  // namespace structure::step
