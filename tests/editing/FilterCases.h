// The duplication filter's table: a reference's folder flags and alias, and
// whether the filter takes it as a candidate. The library's filter is tested
// on it, and the session's explanation of the filter against the library.
#ifndef TESTS_EDITING_FILTERCASES_H
#define TESTS_EDITING_FILTERCASES_H

#include <optional>
#include <ostream>
#include <string>

namespace plmtest {

struct FilterCase {
  const char* name;
  bool second;
  bool first;
  std::optional<std::string> alias;  // no value: no alias interface
  short candidate;
};

inline void PrintTo(const FilterCase& filterCase, std::ostream* out) { *out << filterCase.name; }

// clang-format off
inline const FilterCase kFilterCases[] = {
    // The second flag: only "_Working_Area", anywhere in the alias, keeps it out.
    {"SecondWithoutAlias", true, false, std::nullopt, 1},
    {"SecondWorkingArea", true, false, "_Working_Area", 0},
    {"SecondWorkingAreaInsideLongerText", true, false, "My_Working_Area.2", 0},
    {"BothWorkingArea", true, true, "x_Working_Area", 0},
    {"BothSelectedObjects", true, true, "Selected Objects", 1},
    {"SecondResults", true, false, "Results", 1},
    {"SecondOtherText", true, false, "Working Area", 1},
    // The first flag alone: the whole alias must be one of the two texts.
    {"FirstWithoutAlias", false, true, std::nullopt, 1},
    {"FirstSelectedObjects", false, true, "Selected Objects", 0},
    {"FirstResults", false, true, "Results", 0},
    {"FirstLongerTextHoldingResults", false, true, "Old Results", 1},
    {"FirstResultsPrefix", false, true, "Results 2", 1},
    {"FirstWorkingArea", false, true, "_Working_Area", 1},
    // Neither flag: whatever the alias.
    {"NeitherResults", false, false, "Results", 1},
    {"NeitherWorkingArea", false, false, "_Working_Area", 1},
};
// clang-format on

}  // namespace plmtest

#endif
