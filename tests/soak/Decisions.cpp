/*
 * Records decisions as replayable bytes and converts limits to and from the text line that
 * precedes them. One table of fields drives the writing, the bounds check and the parsing, so the
 * three agree on names, order and ranges. RecordingEntropy passes each draw through unchanged,
 * keeps its bytes in memory and, given a file descriptor, writes them out before the draw returns.
 */
#include "soak/Decisions.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "soak/RawFile.h"

namespace soak {

namespace {

constexpr char kHeaderStart[] = "plmcopy-soak decisions";
// Room for the header with every number at its bound.
constexpr std::size_t kMaxHeader = 160;

struct Field {
  const char* name;
  // Exactly one of the two member pointers is set in each row; ValueOf looks at own first and
  // falls back to structure.
  int Limits::*own;
  int StructureLimits::*structure;
  int low;
  int high;
};

// In the header's order.
const Field kFields[] = {
    {"steps", &Limits::steps, nullptr, 1, 10000},
    {"managers", &Limits::managers, nullptr, 1, 16},
    {"references", nullptr, &StructureLimits::references, 1, 1000},
    {"chain", nullptr, &StructureLimits::chain, 2, 1000},
    {"width", nullptr, &StructureLimits::width, 1, 1000},
    {"occurrences", nullptr, &StructureLimits::occurrences, 1, 10000},
};

// The field's number in the limits, const or not.
template <class SomeLimits>
auto& ValueOf(const Field& field, SomeLimits& limits) {
  return field.own ? limits.*field.own : limits.structure.*field.structure;
}

// A decimal number of at most five digits, no sign.
bool TakeNumber(const char*& text, const char* end, int& value) {
  const char* start = text;
  value = 0;
  // Stopping after five digits keeps the value at 99999 or less, so it cannot overflow; for 000030
  // the loop stops at the last 0, and the digit left over makes the return false.
  while (text < end && *text >= '0' && *text <= '9' && text - start < 5)
    value = value * 10 + (*text++ - '0');
  return text > start && (text == end || *text < '0' || *text > '9');
}

}  // namespace

std::uint32_t RecordingEntropy::Below(std::uint32_t bound) {
  const std::uint32_t value = _source.Below(bound);
  const std::size_t before = _bytes.size();
  if (!ByteEntropy::Encode(bound, value, _bytes) && _fault.empty())
    _fault = "the decision " + std::to_string(value) + " below " + std::to_string(bound) +
             " takes more than two bytes";
  const std::size_t count = _bytes.size() - before;
  // The fault is tested after the write, so later bytes still go out while the first message
  // stays.
  if (_fd >= 0 && count > 0 && !WriteAll(_fd, _bytes.data() + before, count) && _fault.empty())
    _fault = std::string("cannot write the decisions: ") + std::strerror(errno);
  return value;
}

std::string DecisionsHeader(const Limits& limits) {
  std::string header = kHeaderStart;
  for (const Field& field : kFields)
    header += std::string(" ") + field.name + "=" + std::to_string(ValueOf(field, limits));
  return header + "\n";
}

bool DumpableLimits(const Limits& limits) {
  for (const Field& field : kFields) {
    const int value = ValueOf(field, limits);
    if (value < field.low || value > field.high) return false;
  }
  return true;
}

bool TakeDecisionsHeader(const std::uint8_t*& data, std::size_t& size, Limits& limits) {
  const char* text = reinterpret_cast<const char*>(data);
  const char* const end = text + std::min(size, kMaxHeader);
  const std::size_t start = sizeof kHeaderStart - 1;
  if (static_cast<std::size_t>(end - text) < start || std::memcmp(text, kHeaderStart, start) != 0)
    return false;
  text += start;
  // Parsed into a copy, because a later field can still fail and the caller's limits must then
  // stay as they were.
  Limits read = limits;
  for (const Field& field : kFields) {
    const std::size_t name = std::strlen(field.name);
    // The length is checked first, so that the comparisons stay inside the input: steps needs 7
    // bytes, for its name, the space and the equals sign.
    if (end - text < static_cast<std::ptrdiff_t>(name + 2) || *text != ' ' ||
        std::memcmp(text + 1, field.name, name) != 0 || text[name + 1] != '=')
      return false;
    text += name + 2;
    if (!TakeNumber(text, end, ValueOf(field, read))) return false;
  }
  if (text == end || *text != '\n' || !DumpableLimits(read)) return false;
  ++text;
  const auto taken = static_cast<std::size_t>(text - reinterpret_cast<const char*>(data));
  limits = read;
  data += taken;
  size -= taken;
  return true;
}

}  // namespace soak
