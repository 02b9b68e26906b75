#include "structure/JsonSyntax.h"

#include "structure/ShownText.h"

namespace structure {

std::string JsonPlace(const std::string& text, std::size_t offset) {
  if (offset > text.size()) offset = text.size();
  std::size_t line = 1;
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i < offset; ++i)
    if (text[i] == '\n') {
      ++line;
      lineStart = i + 1;
    }
  return std::to_string(line) + ":" + std::to_string(offset - lineStart + 1);
}

// An unclosed string can run to the end of a file of many megabytes: what
// the parser read last is cut.
std::string JsonParserMessage(const std::string& what) {
  const std::size_t colon = what.find(": ");
  std::string description = colon == std::string::npos ? what : what.substr(colon + 2);
  const std::string lastRead = "; last read: '";
  const std::size_t start = description.find(lastRead);
  if (start == std::string::npos) return description;
  const std::size_t from = start + lastRead.size();
  const std::size_t end = description.rfind('\'');
  if (end == std::string::npos || end < from) return description;
  return description.substr(0, from) + Escaped(description.substr(from, end - from)) +
         description.substr(end);
}

}  // namespace structure
