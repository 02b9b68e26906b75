/*
 * Turns a benchmark program's command line into checked operands, ending the process on bad usage
 * so that callers need no error path for it. Operands deals with options and the operand count,
 * and WholeNumber then converts a single operand.
 */
#include "CommandLine.h"

#include <getopt.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace bench {

namespace {

[[noreturn]] void Usage(const char* program, const char* usage, int status) {
  std::fprintf(status == 0 ? stdout : stderr, "usage: %s %s\n", program, usage);
  std::exit(status);
}

}  // namespace

std::vector<std::string> Operands(int argc, char** argv, const char* usage, std::size_t min,
                                  std::size_t max) {
  static const option longOptions[] = {{"help", no_argument, nullptr, 'h'},
                                       {nullptr, 0, nullptr, 0}};
  // The leading + stops the parse at the first operand, so what follows it is never taken for an
  // option.
  for (int got; (got = getopt_long(argc, argv, "+h", longOptions, nullptr)) != -1;)
    Usage(argv[0], usage, got == 'h' ? 0 : 2);  // getopt_long has said what is wrong
  const std::vector<std::string> operands(argv + optind, argv + argc);
  if (operands.size() < min || operands.size() > max) Usage(argv[0], usage, 2);
  return operands;
}

bool WholeNumber(const std::string& text, int low, int high, int& value) {
  // strtol would skip leading blanks and accept a sign, so " 5" and "+5" are turned away here.
  if (text.empty() || text[0] < '0' || text[0] > '9') return false;
  char* end = nullptr;
  errno = 0;
  const long number = std::strtol(text.c_str(), &end, 10);
  if (*end != '\0' || errno != 0 || number < low || number > high) return false;
  value = static_cast<int>(number);
  return true;
}

}  // namespace bench
