/*
 * Stores a text in 15 bytes in place or, when longer, in a heap block whose pointer and length
 * take those bytes. _size tells which: 0 to 15 is a length, kOnHeap marks a block that this object
 * owns. Freeing, moving and viewing all go by that mark.
 */
#include "sim/nav/NavText.h"

#include <algorithm>
#include <cstring>

namespace sim {

namespace {

// A text on the heap keeps its block's pointer, then its length, in place.
constexpr std::size_t kPointerAt = 0;
constexpr std::size_t kSizeAt = sizeof(char*);
static_assert(kSizeAt + sizeof(std::uint32_t) <= 15, "a heap text's pointer and length fit");

}  // namespace

NavText::NavText(NavText&& other) noexcept : _size(other._size) {
  std::memcpy(_bytes, other._bytes, kInPlace);
  other._size = 0;  // a block on the heap is now this one's
}

NavText& NavText::operator=(NavText&& other) noexcept {
  // Without this test a self-move would free the block and then keep its pointer.
  if (this != &other) {
    Free();
    std::memcpy(_bytes, other._bytes, kInPlace);
    _size = other._size;
    other._size = 0;
  }
  return *this;
}

void NavText::Free() {
  if (!OnHeap()) return;
  char* bytes;
  // Copied out bytewise, as _bytes is a char array with no alignment promised for a pointer.
  std::memcpy(&bytes, _bytes + kPointerAt, sizeof bytes);
  delete[] bytes;
  _size = 0;
}

void NavText::AssignAnew(const char* text) {
  Free();
  std::size_t size = 0;
  for (; size < kInPlace && text[size] != '\0'; ++size) _bytes[size] = text[size];
  // A text of exactly 15 bytes still fits, its length being kept apart; one of 16 goes to the
  // heap. text[15] is read only when the 15 bytes before it held no NUL.
  if (size < kInPlace || text[kInPlace] == '\0') {
    _size = static_cast<std::uint8_t>(size);
    return;
  }
  const std::size_t total = std::strlen(text);
  char* bytes = new char[total];
  const auto length = static_cast<std::uint32_t>(total);
  std::copy_n(text, total, bytes);  // its length is kept: no terminator
  std::memcpy(_bytes + kPointerAt, &bytes, sizeof bytes);
  std::memcpy(_bytes + kSizeAt, &length, sizeof length);
  _size = kOnHeap;
}

std::string_view NavText::View() const {
  if (!OnHeap()) return {_bytes, _size};
  const char* bytes;
  std::uint32_t length;
  std::memcpy(&bytes, _bytes + kPointerAt, sizeof bytes);
  std::memcpy(&length, _bytes + kSizeAt, sizeof length);
  return {bytes, length};
}

}  // namespace sim
