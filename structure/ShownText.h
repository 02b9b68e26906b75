// Text from a file or a script as an error message shows it: one line of
// printable text, whatever the input held, and never more than a few hundred
// characters, however long the input.
//
//   error = "unknown command " + structure::Quoted(word);
//   // unknown command "expand\u00a0Bike"
//   // unknown command "xxxxxxxx…xxx"... (500000 bytes)
//
// Escaped: \" and \\; \n, \r and \t; every other control character, C1
// controls, non-ASCII blanks, invisible marks and direction overrides as
// \uXXXX; a byte that is no part of valid UTF-8 as \xHH. Other text,
// non-ASCII letters included, is shown as it stands.
#ifndef STRUCTURE_SHOWNTEXT_H
#define STRUCTURE_SHOWNTEXT_H

#include <cstddef>
#include <string>
#include <string_view>

namespace structure {

// The most characters of escaped text that a message shows of one text.
constexpr std::size_t kShownChars = 200;

// The text escaped; cut after shownChars characters with "..." and the
// text's length in bytes.
std::string Escaped(std::string_view text, std::size_t shownChars = kShownChars);

// The same between double quotes, the mark of a cut after the closing one:
// "A\u0000B", "xxxx"... (500000 bytes).
std::string Quoted(std::string_view text);

}  // namespace structure

#endif
