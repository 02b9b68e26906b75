// A STEP string's text as UTF-8: its escapes decoded, its raw bytes kept.
//
//   \\                     a backslash
//   \X\HH                  the character HH of ISO 8859-1
//   \X2\HHHH...\X0\        characters of UCS-2, four digits each (UTF-16 pairs joined)
//   \X4\HHHHHHHH...\X0\    characters of UCS-4, eight digits each
//   \S\c                   the character c + 128 of ISO 8859-1
//   \PA\ (and B to I)      passed: the code page of \S\, read as ISO 8859-1
//
// A backslash that begins none of these stands for itself, as do the bytes
// between escapes. Raw bytes of 128 and above are kept where the string's
// raw bytes are valid UTF-8, else each is read as a character of ISO 8859-1:
// a name written in either way keeps all its letters.
#ifndef STRUCTURE_STEP_STEPSTRING_H
#define STRUCTURE_STEP_STEPSTRING_H

#include <string>
#include <string_view>

namespace structure::step {

// False, with what is wrong in error, for an escape of \X2\ or \X4\ that is
// not closed or holds what is no character, and for a NUL character.
bool DecodeStepString(std::string_view raw, std::string& text, std::string& error);

}  // namespace structure::step

#endif
