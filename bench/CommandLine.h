// The command lines of the benchmark programs that take operands:
//
//   const std::vector<std::string> operands =
//       bench::Operands(argc, argv, "N [PLACES | instances | wide]", 1, 2);
#ifndef BENCH_COMMANDLINE_H
#define BENCH_COMMANDLINE_H

#include <cstddef>
#include <string>
#include <vector>

namespace bench {

// The operands, from min to max of them. --help prints the usage on
// standard output and ends the program with 0; an unknown option or a
// count of operands out of range prints the usage on standard error and
// ends it with 2.
std::vector<std::string> Operands(int argc, char** argv, const char* usage, std::size_t min,
                                  std::size_t max);

// Whether the whole text is a whole number from low to high.
bool WholeNumber(const std::string& text, int low, int high, int& value);

}  // namespace bench

#endif
