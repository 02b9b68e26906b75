// The session's explanation of the filter says what the library decides:
// on every case of the filter's table, the verdict that why and tree show
// is empty exactly when the library takes the reference as a candidate.
#include "Explain.h"
#include "QUVIPLMComponent.h"
#include "editing/DuplicationFilter.h"
#include "editing/FilterCases.h"
#include "support/CaseName.h"
#include "support/HostTest.h"

namespace plmtest {
namespace {

class FilterVerdictTest : public HostTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(FilterVerdictTest, IsTheLibrarysDecision) {
  const FilterCase& c = GetParam();
  host.Load(sim::Structure().Reference("Folder").Alias(c.alias).Folder(c.first, c.second));
  QUVIPLMComponent_var component(&Component("Folder"));
  const short library = IsDuplicationCandidate(component);
  const std::string verdict = plmsim::FilterVerdict(Component("Folder"));
  EXPECT_EQ(library, c.candidate);
  EXPECT_EQ(verdict.empty(), library == 1) << "the session's verdict: \"" << verdict << '"';
}

INSTANTIATE_TEST_SUITE_P(Cases, FilterVerdictTest, ::testing::ValuesIn(kFilterCases),
                         plmtest::CaseName());

}  // namespace
}  // namespace plmtest
