// The banner lines that the manager's entry points write on the library's
// trace channel, and a counter of them in captured lines.
#ifndef TESTS_MANAGER_BANNERS_H
#define TESTS_MANAGER_BANNERS_H

#include <algorithm>
#include <string>
#include <vector>

namespace plmtest {

// Keeps the expected trace texts in one place, as inline constants that several test sources can
// include without defining them twice. Each text starts with a line break that belongs to it, so
// it equals a captured entry only if the capture kept that break.
inline const std::string kConstructorBanner =
    "\n------------- QUVPLMCopyRLKNavManager CONSTRUCTOR ------------------";
inline const std::string kDestructorBanner =
    "\n------------- QUVPLMCopyRLKNavManager DESTRUCTOR ------------------";
inline const std::string kAddCallbackBanner =
    "\n------------- QUVPLMCopyRLKNavManager::AddCallback ------------------";
inline const std::string kRemoveCallbackBanner =
    "\n------------- QUVPLMCopyRLKNavManager::RemoveSubscriberCallback ------------------";
inline const std::string kRemoveExpandCallbackBanner =
    "\n------------- QUVPLMCopyRLKNavManager::RemoveSubscriberCallbackToExpand "
    "------------------";
inline const std::string kExpandHandlerBanner =
    "\n------------- QUVPLMCopyRLKNavManager::OnExpandStatusChange ------------------";
inline const std::string kRemoveHandlerBanner =
    "\n------------- QUVPLMCopyRLKNavManager::OnKeepRemoveChange ------------------";

// Counts entries equal to the whole text, not those that merely contain it; no match gives 0.
inline long CountLines(const std::vector<std::string>& lines, const std::string& line) {
  return static_cast<long>(std::count(lines.begin(), lines.end(), line));
}

}  // namespace plmtest

#endif
