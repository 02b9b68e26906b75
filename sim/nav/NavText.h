// A text written into a navigator object: up to 15 bytes in place, as the
// values that a push writes (short numbers) are, a longer one on the heap.
// Half the size of a std::string, which a hundred thousand objects with two
// texts each feel.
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

  // The text up to its first NUL, as a std::string assigned from it keeps it.
  void Assign(const char* text);
  std::string_view View() const;

 private:
  static constexpr std::size_t kInPlace = 15;
  static constexpr std::uint8_t kOnHeap = 0xff;
  bool OnHeap() const { return _size == kOnHeap; }
  void Free();

  // In place: the bytes; on the heap: the block's pointer and the length.
  char _bytes[kInPlace] = {};
  std::uint8_t _size = 0;
};

}  // namespace sim

#endif
