/*
 * Turns the raw text of a STEP string into UTF-8 in one pass from left to right. The Decoder first
 * settles, for the string as a whole, how bytes of 128 and above are read; Run then copies plain
 * bytes and calls Escape at each backslash, which moves the reading place past what it took. Wide
 * handles the escapes that hold groups of digits. On failure the output keeps what was decoded
 * before the fault, so it counts only when the result is true.
 */
#include "structure/step/StepString.h"

#include <cstddef>
#include <cstdint>

#include "structure/Utf8.h"

namespace structure::step {

namespace {

// Takes one to four bytes by the size of the code: 0xE9 becomes C3 A9, and 0x1F600 becomes F0 9F
// 98 80. It checks nothing, so surrogates and codes above 0x10FFFF must be kept out by the caller.
void AppendUtf8(std::uint32_t code, std::string& out) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

bool ValidUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    if (static_cast<unsigned char>(text[at]) < 0x80) {
      ++at;
      continue;
    }
    std::uint32_t code = 0;
    const std::size_t length = Utf8Sequence(text, at, code);
    // A length of 0 marks a malformed sequence; returning here also keeps the loop from standing
    // still.
    if (length == 0) return false;
    at += length;
  }
  return true;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The number of digits hex digits at text[at], or -1.
long long Hex(std::string_view text, std::size_t at, std::size_t digits) {
  if (at + digits > text.size()) return -1;
  // Wide enough for eight digits, so FFFFFFFF stays positive and apart from the -1 of a failure.
  long long value = 0;
  for (std::size_t i = 0; i < digits; ++i) {
    const int digit = HexValue(text[at + i]);
    if (digit < 0) return -1;
    value = value * 16 + digit;
  }
  return value;
}

// substr throws when at is past the end, so at may be text.size() at most; there only an empty
// prefix matches.
bool StartsWith(std::string_view text, std::size_t at, std::string_view prefix) {
  return text.substr(at, prefix.size()) == prefix;
}

class Decoder {
 public:
  Decoder(std::string_view raw, std::string& out, std::string& error)
      : _raw(raw), _out(out), _error(error), _rawUtf8(ValidUtf8(raw)) {}

  bool Run() {
    _out.clear();
    _out.reserve(_raw.size());
    for (std::size_t at = 0; at < _raw.size();) {
      const auto byte = static_cast<unsigned char>(_raw[at]);
      if (byte == '\\') {
        if (!Escape(at)) return false;
      } else if (byte >= 0x80 && !_rawUtf8) {
        // The byte is its own code in ISO 8859-1: E9 is written as C3 A9.
        AppendUtf8(byte, _out);
        ++at;
      } else {
        _out += static_cast<char>(byte);
        ++at;
      }
    }
    return true;
  }

 private:
  bool Character(std::uint32_t code) {
    if (code == 0) return Fail("a NUL character in a string");
    AppendUtf8(code, _out);
    return true;
  }

  bool Fail(const std::string& what) {
    _error = what;
    return false;
  }

  // At a backslash: decodes the escape that begins there, or takes the
  // backslash as itself, and moves at past what it took.
  bool Escape(std::size_t& at) {
    // Tested first, so the second backslash of a pair opens no escape: \\X\41 gives the text
    // \X\41, not \A.
    if (StartsWith(_raw, at, "\\\\")) {
      _out += '\\';
      at += 2;
      return true;
    }
    if (StartsWith(_raw, at, "\\X\\")) {
      // Without two hex digits nothing is taken, and the backslash is kept as text below.
      const long long code = Hex(_raw, at + 3, 2);
      if (code >= 0) {
        at += 5;
        return Character(static_cast<std::uint32_t>(code));
      }
    } else if (StartsWith(_raw, at, "\\X2\\")) {
      return Wide(at, 4);
    } else if (StartsWith(_raw, at, "\\X4\\")) {
      return Wide(at, 8);
    } else if (StartsWith(_raw, at, "\\S\\") && at + 3 < _raw.size()) {
      const auto byte = static_cast<unsigned char>(_raw[at + 3]);
      // Gives the codes 0xA0 to 0xFE: \S\i is 0x69 + 0x80 = 0xE9.
      if (byte >= 0x20 && byte < 0x7F) {
        at += 4;
        return Character(byte + 0x80u);
      }
    } else if (at + 3 < _raw.size() && _raw[at + 1] == 'P' && _raw[at + 2] >= 'A' &&
               _raw[at + 2] <= 'I' && _raw[at + 3] == '\\') {
      at += 4;
      return true;
    }
    // Only the backslash is taken; Run reads what follows it as ordinary text.
    _out += '\\';
    ++at;
    return true;
  }

  // \X2\ or \X4\ at at: groups of digits up to \X0\.
  bool Wide(std::size_t& at, std::size_t digits) {
    const std::string name = digits == 4 ? "\\X2\\" : "\\X4\\";
    std::size_t next = at + 4;
    std::uint32_t high = 0;  // a leading surrogate waiting for its pair
    for (;;) {
      // An escape without any group is taken and adds nothing.
      if (StartsWith(_raw, next, "\\X0\\")) {
        if (high) return Fail("a " + name + " escape ends within a surrogate pair");
        at = next + 4;
        return true;
      }
      const long long value = Hex(_raw, next, digits);
      // Hex gives -1 for a short group, a wrong digit and the end of the string alike.
      if (value < 0) return Fail("a " + name + " escape that is not closed by \\X0\\");
      next += digits;
      auto code = static_cast<std::uint32_t>(value);
      // A second leading surrogate in a row is not caught here but goes on to the pair check,
      // which refuses it.
      if (digits == 4 && code >= 0xD800 && code <= 0xDBFF && !high) {
        high = code;
        continue;
      }
      if (high) {
        if (code < 0xDC00 || code > 0xDFFF)
          return Fail("a " + name + " escape with a surrogate that has no pair");
        // D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
        code = 0x10000 + ((high - 0xD800) << 10) + (code - 0xDC00);
        high = 0;
      } else if ((code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
        // Reached by a trailing surrogate on its own, by any surrogate in \X4\, and by a code
        // above 0x10FFFF.
        return Fail("a " + name + " escape with a code that is no character");
      }
      if (!Character(code)) return false;
    }
  }

  std::string_view _raw;
  std::string& _out;
  std::string& _error;
  bool _rawUtf8;
};

}  // namespace

bool DecodeStepString(std::string_view raw, std::string& text, std::string& error) {
  return Decoder(raw, text, error).Run();
}

}  // namespace structure::step
