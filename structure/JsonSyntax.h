// The places and words of a JSON syntax error as a structure file's error
// tells them: "LINE:COLUMN" of a byte, and the parser's description without
// its own prefix and with what it read last escaped and cut.
#ifndef STRUCTURE_JSONSYNTAX_H
#define STRUCTURE_JSONSYNTAX_H

#include <cstddef>
#include <string>

namespace structure {

// Line and column, from 1, of the byte at offset in text.
std::string JsonPlace(const std::string& text, std::size_t offset);

// The parser's message what, as an error shows it.
std::string JsonParserMessage(const std::string& what);

}  // namespace structure

#endif
