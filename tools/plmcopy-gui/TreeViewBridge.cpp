#include "TreeViewBridge.h"

#include "NavigatorModel.h"
#include "NavigatorTreeView.h"
#include "sim/nav/Occurrence.h"

namespace plmgui {

bool TreeViewBridge::ShownExpanded(QUVBaseUnknown* object, bool recorded) {
  // Only occurrences have rows; the tree view keeps any other object's state.
  const sim::Occurrence* occurrence = sim::OccurrenceOf(object);
  // The view never shows a leaf expanded: the host's record is its state.
  // Most redrawn occurrences are leaves; they cost the view nothing.
  if (!occurrence || NavigatorModel::IsLeaf(*occurrence)) return recorded;
  const auto changed = _changed.find(occurrence);
  if (changed != _changed.end()) return _changes[changed->second].second;
  // An occurrence without a row yet has never been shown expanded by the
  // view; whatever expanded it went through here and made its row.
  const QModelIndex index = _model.MadeIndexOf(occurrence);
  return index.isValid() ? _view.isExpanded(index) : recorded;
}

void TreeViewBridge::ExpandedChanged(QUVBaseUnknown* object, bool expanded) {
  sim::Occurrence* occurrence = sim::OccurrenceOf(object);
  if (!occurrence || NavigatorModel::IsLeaf(*occurrence)) return;
  const auto inserted = _changed.emplace(occurrence, _changes.size());
  if (inserted.second)
    _changes.emplace_back(occurrence, expanded);
  else
    _changes[inserted.first->second].second = expanded;
  if (_batches == 0) Apply();
}

void TreeViewBridge::Apply() {
  if (_changes.empty()) return;
  // Making rows tells the view, which may ask the model again: the list is
  // taken out first.
  std::vector<std::pair<sim::Occurrence*, bool>> changes;
  changes.swap(_changes);
  _changed.clear();
  std::vector<std::pair<QModelIndex, bool>> rows;
  for (const auto& change : changes) {
    // A row to show expanded is made; one without a row shows collapsed.
    const QModelIndex index =
        change.second ? _model.IndexOf(change.first) : _model.MadeIndexOf(change.first);
    if (index.isValid() && _view.isExpanded(index) != change.second)
      rows.emplace_back(index, change.second);
  }
  const bool applying = _applying;
  _applying = true;
  _view.SetExpanded(rows);
  _applying = applying;
}

}  // namespace plmgui
