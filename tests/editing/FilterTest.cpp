// The duplication filter keeps the special folders out of the operation.
#include <string>

#include "QUVIPLMComponent.h"
#include "editing/DuplicationFilter.h"
#include "editing/FilterCases.h"
#include "support/CaseName.h"
#include "support/HostTest.h"

namespace plmtest {
namespace {

class FilterTest : public HostTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(FilterTest, DecidesByTheFolderFlagsAndTheAlias) {
  const FilterCase& c = GetParam();
  // Folder takes the first flag before the second, the reverse of the order in FilterCase, so the
  // arguments must not be swapped to match the table.
  host.Load(sim::Structure().Reference("Folder").Alias(c.alias).Folder(c.first, c.second));
  QUVIPLMComponent_var component(&Component("Folder"));
  EXPECT_EQ(IsDuplicationCandidate(component), c.candidate);
}

INSTANTIATE_TEST_SUITE_P(Cases, FilterTest, ::testing::ValuesIn(kFilterCases), plmtest::CaseName());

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
