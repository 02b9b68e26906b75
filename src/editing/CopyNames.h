// The texts that the copy command's operation and filter are keyed on: the
// two operation attributes that the library writes, and the aliases of the
// special folders that the filter keeps out. Plain characters, so that the
// programs that explain the library's work name them from here too.
#ifndef PLMCOPY_EDITING_COPYNAMES_H
#define PLMCOPY_EDITING_COPYNAMES_H

namespace copynames {

// Operation attributes.
inline constexpr char kIsViewToBeUpdated[] = "isViewToBeUpdated";
inline constexpr char kDuplicationStatus[] = "duplicationStatus";

// The filter's folders: held anywhere in the alias under the folder test's
// second flag; the whole alias under its first flag alone.
inline constexpr char kWorkingArea[] = "_Working_Area";
inline constexpr char kSelectedObjects[] = "Selected Objects";
inline constexpr char kResults[] = "Results";

}  // namespace copynames

#endif
