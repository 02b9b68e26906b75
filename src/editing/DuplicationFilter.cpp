/*
 * Sorts components by the folder test's two flags, then by alias, and refuses only on a positive
 * match. The second flag is tested first, so a component with both flags set never reaches the
 * whole-alias comparison.
 */
#include "editing/DuplicationFilter.h"

#include "PLMCopyBrowseServices.h"
#include "QUVIAlias.h"
#include "QUVIPLMComponent.h"
#include "QUVUnicodeString.h"
#include "editing/CopyNames.h"

namespace {

// Made at their first use, kept until the library is unloaded, never changed.
const QUVUnicodeString& WorkingAreaText() {
  static const QUVUnicodeString text(copynames::kWorkingArea);
  return text;
}
const QUVUnicodeString& SelectedObjectsText() {
  static const QUVUnicodeString text(copynames::kSelectedObjects);
  return text;
}
const QUVUnicodeString& ResultsText() {
  static const QUVUnicodeString text(copynames::kResults);
  return text;
}

}  // namespace

short IsDuplicationCandidate(QUVIPLMComponent* component) {
  if (!component) return 0;

  // Zeroed so that a folder test that sets neither flag leaves the component a candidate.
  QUVBoolean first = 0;
  QUVBoolean second = 0;
  PLMCopyBrowseServices::IsFolder(component, first, second);

  if (second != 0) {
    QUVIAlias_var alias(component);  // holds the cast's reference
    // Position 0 counts as found, so an alias that starts with the text is refused too.
    if (alias != nullptr && alias->GetAlias().SearchSubString(WorkingAreaText(), 0, 1) >= 0)
      return 0;
    return 1;
  }
  if (first == 0) return 1;

  QUVIAlias_var alias(component);  // holds the cast's reference
  // Without an alias interface there is nothing to compare, and the folder stays a candidate.
  if (alias != nullptr) {
    const QUVUnicodeString text = alias->GetAlias();
    if (text == SelectedObjectsText() || text == ResultsText()) return 0;
  }
  return 1;
}
