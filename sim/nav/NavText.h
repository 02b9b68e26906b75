// A text written into a navigator object: up to 11 bytes in place, as the
// values that a push writes (short numbers) are, a longer one on the heap.
// 12 bytes, and with its name's number 16, where a std::string is 32: a
// million objects with two texts each feel it.
#ifndef SIM_NAV_NAVTEXT_H
#define SIM_NAV_NAVTEXT_H

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace sim {

class NavText {
 public:
  NavText() = default;
  ~NavText() { Free(); }
  NavText(const NavText&) = delete;
  NavText& operator=(const NavText&) = delete;
  NavText(NavText&& other) noexcept;
  NavText& operator=(NavText&& other) noexcept;

  // The text up to its first NUL, as a std::string assigned from it keeps
  // it; a byte at a time, as the values of a push are a byte or two.
  void Assign(const char* text) {
    if (OnHeap()) return AssignAnew(text);
    std::size_t size = 0;
    for (; size < kInPlace && text[size] != '\0'; ++size) _bytes[size] = text[size];
    if (size == kInPlace) return AssignAnew(text);
    _size = static_cast<std::uint8_t>(size);
  }
  std::string_view View() const;

 private:
  static constexpr std::size_t kInPlace = 11;
  static constexpr std::uint8_t kOnHeap = 0xff;
  bool OnHeap() const { return _size == kOnHeap; }
  void Free();
  // Assign for a text on the heap, before or after.
  void AssignAnew(const char* text);

  // In place: the bytes; on the heap: the block's pointer, the block
  // holding the length, then the bytes.
  char _bytes[kInPlace] = {};
  std::uint8_t _size = 0;
};

}  // namespace sim

#endif
