// Escaping and cutting of input text for messages.
#include "structure/ShownText.h"

#include <cstdint>
#include <cstdio>

#include "structure/Utf8.h"

namespace structure {

namespace {

// Code points that a terminal shows as blank, as nothing, or that reorder
// the text around them: each would make a message lie about its input.
bool Hidden(std::uint32_t code) {
  return (code >= 0x80 && code <= 0xA0) || code == 0xAD || code == 0x034F || code == 0x061C ||
         code == 0x115F || code == 0x1160 || code == 0x1680 || code == 0x180E ||
         (code >= 0x2000 && code <= 0x200F) || (code >= 0x2028 && code <= 0x202F) ||
         (code >= 0x205F && code <= 0x206F) || code == 0x3000 || code == 0x3164 || code == 0xFEFF ||
         (code >= 0xFFF0 && code <= 0xFFFB);
}

std::string Code(std::uint32_t code) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "\\u%04x", static_cast<unsigned>(code));
  return buffer;
}

std::string Byte(unsigned char byte) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "\\x%02x", static_cast<unsigned>(byte));
  return buffer;
}

// The escaped form of text; cut set when it stops before the end.
std::string Escape(std::string_view text, std::size_t shownChars, bool& cut) {
  std::string shown;
  cut = false;
  std::size_t at = 0;
  while (at < text.size()) {
    if (shown.size() >= shownChars) {
      cut = true;
      break;
    }
    const unsigned char byte = static_cast<unsigned char>(text[at]);
    if (byte == '"' || byte == '\\') {
      shown += '\\';
      shown += static_cast<char>(byte);
    } else if (byte == '\n') {
      shown += "\\n";
    } else if (byte == '\r') {
      shown += "\\r";
    } else if (byte == '\t') {
      shown += "\\t";
    } else if (byte < 0x20 || byte == 0x7F) {
      shown += Code(byte);
    } else if (byte < 0x80) {
      shown += static_cast<char>(byte);
    } else {
      std::uint32_t code = 0;
      const std::size_t length = Utf8Sequence(text, at, code);
      if (length == 0) {
        shown += Byte(byte);
      } else {
        if (Hidden(code))
          shown += Code(code);
        else
          shown.append(text.substr(at, length));
        at += length;
        continue;
      }
    }
    ++at;
  }
  return shown;
}

std::string Length(std::string_view text) { return " (" + std::to_string(text.size()) + " bytes)"; }

}  // namespace

std::string Escaped(std::string_view text, std::size_t shownChars) {
  bool cut = false;
  std::string shown = Escape(text, shownChars, cut);
  return cut ? shown + "..." + Length(text) : shown;
}

std::string Quoted(std::string_view text) {
  bool cut = false;
  std::string shown = "\"" + Escape(text, kShownChars, cut) + "\"";
  return cut ? shown + "..." + Length(text) : shown;
}

}  // namespace structure
