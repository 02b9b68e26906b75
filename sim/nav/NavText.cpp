#include "sim/nav/NavText.h"

#include <algorithm>
#include <cstring>

namespace sim {

namespace {

// A text on the heap keeps its block's pointer in place; the block holds its
// length, then its bytes.
constexpr std::size_t kPointerAt = 0;
constexpr std::size_t kLengthBytes = sizeof(std::uint32_t);
static_assert(sizeof(char*) <= 11, "a heap text's pointer fits in place");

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
  if (size < kInPlace || text[kInPlace] == '\0') {
    _size = static_cast<std::uint8_t>(size);
    return;
  }
  const std::size_t total = std::strlen(text);
  char* bytes = new char[kLengthBytes + total];
  const auto length = static_cast<std::uint32_t>(total);
  std::memcpy(bytes, &length, sizeof length);
  std::copy_n(text, total, bytes + kLengthBytes);  // its length is kept: no terminator
  std::memcpy(_bytes + kPointerAt, &bytes, sizeof bytes);
  _size = kOnHeap;
}

std::string_view NavText::View() const {
  if (!OnHeap()) return {_bytes, _size};
  const char* bytes;
  std::uint32_t length;
  std::memcpy(&bytes, _bytes + kPointerAt, sizeof bytes);
  std::memcpy(&length, bytes, sizeof length);
  return {bytes + kLengthBytes, length};
}

}  // namespace sim
