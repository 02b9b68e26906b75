// The duplication filter keeps the special folders out of the operation.
#include <optional>
#include <string>

#include "QUVIPLMComponent.h"
#include "editing/DuplicationFilter.h"
#include "support/CaseName.h"
#include "support/HostTest.h"

namespace plmtest {
namespace {

// Checks IsDuplicationCandidate, which returns 1 for a component that may enter the operation and
// 0 for one kept out. The first table combines the two folder flags with the alias; the second
// makes the folder test itself fail or return unusual flag values. Both load a single component
// named Folder, set it up and compare one result, and a last test passes null.
struct FilterCase {
  const char* name;
  bool second;
  bool first;
  std::optional<std::string> alias;  // no value: no alias interface
  short candidate;
};

void PrintTo(const FilterCase& filterCase, std::ostream* out) { *out << filterCase.name; }

class FilterTest : public HostTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(FilterTest, DecidesByTheFolderFlagsAndTheAlias) {
  const FilterCase& c = GetParam();
  // Folder takes the first flag before the second, the reverse of the order in FilterCase, so the
  // arguments must not be swapped to match the table.
  host.Load(sim::Structure().Reference("Folder").Alias(c.alias).Folder(c.first, c.second));
  QUVIPLMComponent_var component(&Component("Folder"));
  EXPECT_EQ(IsDuplicationCandidate(component), c.candidate);
}

// When both flags are set the second one decides: "Selected Objects" gives 1 there, but 0 with the
// first flag alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, FilterTest,
    ::testing::Values(
        // The second flag: only "_Working_Area", anywhere in the alias, keeps it out.
        FilterCase{"SecondWithoutAlias", true, false, std::nullopt, 1},
        FilterCase{"SecondWorkingArea", true, false, "_Working_Area", 0},
        FilterCase{"SecondWorkingAreaInsideLongerText", true, false, "My_Working_Area.2", 0},
        FilterCase{"BothWorkingArea", true, true, "x_Working_Area", 0},
        FilterCase{"BothSelectedObjects", true, true, "Selected Objects", 1},
        FilterCase{"SecondResults", true, false, "Results", 1},
        FilterCase{"SecondOtherText", true, false, "Working Area", 1},
        // The first flag alone: the whole alias must be one of the two texts.
        FilterCase{"FirstWithoutAlias", false, true, std::nullopt, 1},
        FilterCase{"FirstSelectedObjects", false, true, "Selected Objects", 0},
        FilterCase{"FirstResults", false, true, "Results", 0},
        FilterCase{"FirstLongerTextHoldingResults", false, true, "Old Results", 1},
        FilterCase{"FirstResultsPrefix", false, true, "Results 2", 1},
        FilterCase{"FirstWorkingArea", false, true, "_Working_Area", 1},
        // Neither flag: whatever the alias.
        FilterCase{"NeitherResults", false, false, "Results", 1},
        FilterCase{"NeitherWorkingArea", false, false, "_Working_Area", 1}),
    plmtest::CaseName());

// The folder test's own faults: its status is not examined, any non-zero
// flag counts as set.
struct FolderTestCase {
  const char* name;
  bool second;
  sim::Component::FolderTest test;
  // The value written for a set flag; 2 and 0xff show that it is tested against zero and not
  // compared with 1.
  unsigned char flagValue;
  short candidate;
};
void PrintTo(const FolderTestCase& c, std::ostream* out) { *out << c.name; }

class FolderTestFaults : public HostTest, public ::testing::WithParamInterface<FolderTestCase> {};

TEST_P(FolderTestFaults, DecideByTheFlagsAsWritten) {
  const FolderTestCase& c = GetParam();
  // Sets exactly one flag and picks the alias which that flag keeps out, so the result is 0
  // whenever the flag is seen as set.
  host.Load(sim::Structure()
                .Reference("Folder")
                .Alias(std::string(c.second ? "_Working_Area" : "Results"))
                .Folder(!c.second, c.second));
  Component("Folder").SetFolderTest(c.test, c.flagValue);
  QUVIPLMComponent_var component(&Component("Folder"));
  EXPECT_EQ(IsDuplicationCandidate(component), c.candidate);
}

using Test = sim::Component::FolderTest;
// A failing folder test still counts if it wrote its flags, hence 0 in both FailsAfterWriting
// cases. When it writes nothing the result is 1, which holds only if the flags are zero before the
// call.
INSTANTIATE_TEST_SUITE_P(
    Cases, FolderTestFaults,
    ::testing::Values(
        FolderTestCase{"FirstFlagTwo", false, Test::Succeeds, 2, 0},
        FolderTestCase{"SecondFlagTwo", true, Test::Succeeds, 2, 0},
        FolderTestCase{"FirstFlagByte", false, Test::Succeeds, 0xff, 0},
        FolderTestCase{"FailsAfterWritingTheFirst", false, Test::FailsAfterWriting, 1, 0},
        FolderTestCase{"FailsAfterWritingTheSecond", true, Test::FailsAfterWriting, 1, 0},
        FolderTestCase{"FailsWritingNothing", false, Test::FailsWritingNothing, 1, 1}),
    plmtest::CaseName());

using FilterNullTest = HostTest;

// Null gives 0, unlike a component that merely has no alias, which stays a candidate with 1.
TEST_F(FilterNullTest, ANullComponentIsNoCandidate) {
  EXPECT_EQ(IsDuplicationCandidate(nullptr), 0);
}

}  // namespace
}  // namespace plmtest
