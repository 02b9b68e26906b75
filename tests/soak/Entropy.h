// Where a scenario takes its decisions from: a seeded generator for the
// soak, the input bytes for the fuzzer. The same decisions from the same
// source give the same scenario, so a seed or an input replays it exactly.
#ifndef TESTS_SOAK_ENTROPY_H
#define TESTS_SOAK_ENTROPY_H

#include <cstddef>
#include <cstdint>
#include <string>

namespace soak {

class Entropy {
 public:
  virtual ~Entropy() = default;
  // A number in [0, bound); 0 when bound is 0.
  virtual std::uint32_t Below(std::uint32_t bound) = 0;
  // Whether the source has run dry; a dry source answers 0 from then on.
  virtual bool Dry() const { return false; }

  bool Chance(std::uint32_t percent) { return Below(100) < percent; }
  // A number in [low, high].
  int Between(int low, int high) {
    return low + static_cast<int>(Below(static_cast<std::uint32_t>(high - low + 1)));
  }
};

// splitmix64: small, fast and good enough to spread the soak's decisions.
class SeededEntropy final : public Entropy {
 public:
  explicit SeededEntropy(std::uint64_t seed) : _state(seed) {}
  std::uint32_t Below(std::uint32_t bound) override {
    if (bound == 0) return 0;
    return static_cast<std::uint32_t>(Next() % bound);
  }

 private:
  std::uint64_t Next() {
    std::uint64_t z = (_state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  std::uint64_t _state;
};

// Takes one byte per decision of up to 256 outcomes, two bytes otherwise, so
// that a fuzzer's mutation of one byte changes one decision.
class ByteEntropy final : public Entropy {
 public:
  ByteEntropy(const std::uint8_t* data, std::size_t size) : _data(data), _size(size) {}
  std::uint32_t Below(std::uint32_t bound) override {
    if (bound == 0) return 0;
    std::uint32_t value = Take();
    if (bound > 256) value = (value << 8) | Take();
    return value % bound;
  }
  bool Dry() const override { return _next >= _size; }

  // Appends the bytes from which Below(bound) gives value (below bound);
  // false, with nothing appended, for a value that two bytes cannot hold.
  static bool Encode(std::uint32_t bound, std::uint32_t value, std::string& bytes) {
    if (bound == 0) return true;
    if (bound <= 256) {
      bytes += static_cast<char>(value);
      return true;
    }
    if (value > 0xffff) return false;
    bytes += static_cast<char>(value >> 8);
    bytes += static_cast<char>(value & 0xff);
    return true;
  }

 private:
  std::uint32_t Take() { return _next < _size ? _data[_next++] : 0u; }
  const std::uint8_t* _data;
  std::size_t _size;
  std::size_t _next = 0;
};

}  // namespace soak

#endif
