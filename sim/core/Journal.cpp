/*
 * Formats and searches the journal's lines; Record does not ask whether a category is on, so
 * callers test On first.
 */
#include "sim/core/Journal.h"

namespace sim {

void Journal::Record(const std::string& receiver, const char* method,
                     std::initializer_list<std::string> arguments, const std::string& result) {
  std::string line = receiver;
  line += '.';
  line += method;
  line += '(';
  bool first = true;
  for (const std::string& argument : arguments) {
    if (!first) line += ", ";
    line += argument;
    first = false;
  }
  line += ')';
  // With receiver "Rim", method "Release" and result "0" the line is "Rim.Release() -> 0".
  if (!result.empty()) {
    line += " -> ";
    line += result;
  }
  _lines.push_back(std::move(line));
}

// Gives copies, which outlive a Clear; an empty text matches every line.
std::vector<std::string> Journal::Containing(const std::string& text) const {
  std::vector<std::string> found;
  for (const std::string& line : _lines)
    if (line.find(text) != std::string::npos) found.push_back(line);
  return found;
}

}  // namespace sim
