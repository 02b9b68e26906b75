/*
 * Scans STEP text once for entity numbers above the reader's limit, skipping strings and comments,
 * where a # names no entity. It stops at the first such number with its line in the error;
 * otherwise the error is left untouched.
 */
#include "StepText.h"

#include <cstddef>

namespace sim::io {

bool CheckStepEntityNumbers(const std::string& text, std::string& error) {
  long line = 1;
  const std::size_t size = text.size();
  for (std::size_t i = 0; i < size; ++i) {
    const char c = text[i];
    if (c == '\n') {
      ++line;
    } else if (c == '\'') {
      // A string runs to the next quote that is not doubled.
      for (++i; i < size; ++i) {
        if (text[i] == '\n') ++line;
        if (text[i] != '\'') continue;
        if (i + 1 < size && text[i + 1] == '\'') {
          ++i;
          continue;
        }
        break;
      }
    } else if (c == '/' && i + 1 < size && text[i + 1] == '*') {
      for (i += 2; i < size && !(text[i] == '*' && i + 1 < size && text[i + 1] == '/'); ++i)
        if (text[i] == '\n') ++line;
      ++i;
    } else if (c == '#') {
      std::size_t end = i + 1;
      long long number = 0;
      bool tooLarge = false;
      for (; end < size && text[end] >= '0' && text[end] <= '9'; ++end) {
        // Past the limit the number stops growing, but the loop runs on to count the digits for
        // the message.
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
  }
  return true;
}

}  // namespace sim::io
