#include "StepText.h"

#include <cstddef>

namespace structure {

bool CheckStepEntityNumbers(const std::string& text, std::string& error) {
  // Every '#' counts, in strings and comments too: on a damaged file the
  // parser's idea of where a string ends need not be ours, and a product
  // name that holds such a number is worth losing for never crashing.
  long line = 1;
  const std::size_t size = text.size();
  for (std::size_t i = 0; i < size; ++i) {
    if (text[i] == '\n') ++line;
    if (text[i] != '#') continue;
    std::size_t end = i + 1;
    long long number = 0;
    bool tooLarge = false;
    for (; end < size && text[end] >= '0' && text[end] <= '9'; ++end) {
      if (!tooLarge) number = number * 10 + (text[end] - '0');
      if (number > kMaxStepEntityNumber) tooLarge = true;
    }
    if (tooLarge) {
      constexpr std::size_t kShownDigits = 20;
      const std::size_t digits = end - i - 1;
      error = std::to_string(line) + ": the entity number #" +
              text.substr(i + 1, digits < kShownDigits ? digits : kShownDigits) +
              (digits > kShownDigits ? "..." : "") + " is larger than the reader holds (#" +
              std::to_string(kMaxStepEntityNumber) + ")";
      return false;
    }
    i = end - 1;
  }
  return true;
}

}  // namespace structure
