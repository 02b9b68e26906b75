// Reading UTF-8 a character at a time, for the texts that the readers show
// or make ids of.
#ifndef STRUCTURE_UTF8_H
#define STRUCTURE_UTF8_H

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace structure {

// The length of the valid UTF-8 sequence at text[at] and its code point; 0
// where the bytes there are none (a stray continuation byte, an overlong
// form, a surrogate, a code point past Unicode's end, a sequence cut short).
std::size_t Utf8Sequence(std::string_view text, std::size_t at, std::uint32_t& code);

}  // namespace structure

#endif
