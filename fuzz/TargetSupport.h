// What the reader targets share: the check of every error that a reader
// gives, and the trace kept off the fuzzer's output.
#ifndef FUZZ_TARGETSUPPORT_H
#define FUZZ_TARGETSUPPORT_H

#include <cstdio>
#include <cstdlib>
#include <string>

#include "sim/core/TraceRegistry.h"

namespace fuzzcheck {

// The library's trace lines would flood the fuzzer's output and slow it
// down many times; they go nowhere. Call once, before the first input.
inline void QuietTrace() {
  static std::FILE* const nowhere = std::fopen("/dev/null", "w");
  sim::TraceRegistry::Get().Redirect("STDERR", nowhere);
}

// Room for a few quoted texts of a few hundred characters and the words
// around them.
constexpr std::size_t kMaxMessageBytes = 2000;

// Every error of a reader, whatever its input, is one line of printable
// text of bounded length. A message that breaks this aborts the target, as a
// crash does.
inline void CheckMessage(const std::string& message) {
  const char* fault = nullptr;
  if (message.empty()) fault = "an empty error";
  if (message.size() > kMaxMessageBytes) fault = "an error longer than the bound";
  for (const char c : message) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) fault = "a control character in an error";
  }
  if (!fault) return;
  std::fprintf(stderr, "fuzz: %s (%zu bytes): %.3000s\n", fault, message.size(), message.c_str());
  std::abort();
}

}  // namespace fuzzcheck

#endif
