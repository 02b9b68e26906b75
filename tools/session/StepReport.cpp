#include "StepReport.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

#include "sim/Host.h"
#include "sim/nav/NavObject.h"
#include "sim/nav/Navigator.h"
#include "sim/nav/Occurrence.h"
#include "sim/nav/OccurrenceList.h"
#include "sim/plm/Component.h"
#include "sim/plm/Operation.h"
#include "sim/plm/Plm.h"

namespace plmsim {

namespace {

// Up to this many pairs or objects are named; more are only counted.
constexpr std::size_t kNamedAtMost = 4;

std::string Count(std::size_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

template <class T, class Name>
std::string Listed(const std::vector<T>& items, Name name) {
  if (items.size() > kNamedAtMost) return "";
  std::string text = " (";
  for (std::size_t i = 0; i < items.size(); ++i) text += (i ? ", " : "") + name(items[i]);
  return text + ")";
}

std::vector<PairKey> PairsOf(const sim::Operation& operation) {
  std::vector<PairKey> pairs;
  pairs.reserve(operation.PairCount());
  for (const sim::Operation::Pair& pair : operation.Pairs())
    pairs.emplace_back(pair.reference, pair.instance);
  return pairs;
}

using PairSet = std::unordered_set<PairKey, PairKeyHash>;

// The pairs that left and those that came, by one walk over both lists: the
// operation keeps the pairs that stay in their order and appends the ones
// that come. When a pair taken for gone turns up among the new ones (taken
// out and brought back, or any other order), the lists are compared as sets.
// An operation holds a pair once.
void ComparePairs(const std::vector<PairKey>& before, const std::vector<PairKey>& now,
                  StepChanges& changes) {
  std::size_t next = 0;
  for (const PairKey& pair : before) {
    if (next < now.size() && now[next] == pair)
      ++next;
    else
      changes.removed.push_back(pair);
  }
  changes.added.assign(now.begin() + static_cast<std::ptrdiff_t>(next), now.end());
  if (changes.removed.empty() || changes.added.empty()) return;
  const bool fewerRemoved = changes.removed.size() < changes.added.size();
  const std::vector<PairKey>& fewer = fewerRemoved ? changes.removed : changes.added;
  const std::vector<PairKey>& more = fewerRemoved ? changes.added : changes.removed;
  const PairSet lookup(fewer.begin(), fewer.end());
  if (std::none_of(more.begin(), more.end(),
                   [&](const PairKey& pair) { return lookup.count(pair) != 0; }))
    return;
  changes.added.clear();
  changes.removed.clear();
  const PairSet was(before.begin(), before.end());
  const PairSet is(now.begin(), now.end());
  for (const PairKey& pair : now)
    if (!was.count(pair)) changes.added.push_back(pair);
  for (const PairKey& pair : before)
    if (!is.count(pair)) changes.removed.push_back(pair);
}

// The occurrences redrawn since the snapshot, found by the occurrence
// itself: for lists that did not only grow, which the host never does.
std::size_t RedrawnByOccurrence(sim::Host& host, const HostSnapshot& before) {
  std::unordered_map<const sim::Occurrence*, int> was;
  for (const auto& entry : before.redraws)
    if (entry.first) was.emplace(entry.first, entry.second);
  std::unordered_set<const sim::Occurrence*> seen;
  std::size_t redrawn = 0;
  for (sim::NavObject* object : host.GetNavigator().Objects())
    for (const sim::Occurrence* occurrence : object->Occurrences()) {
      if (!occurrence || !seen.insert(occurrence).second) continue;
      const auto old = was.find(occurrence);
      if (occurrence->Redraws() > (old == was.end() ? 0 : old->second)) ++redrawn;
    }
  return redrawn;
}

// The same by one walk beside the snapshot: each built occurrence stands
// once, in its reference's object, and those built in the step come after
// the ones before it, with no redraw before it.
std::size_t Redrawn(sim::Host& host, const HostSnapshot& before) {
  const auto& objects = host.GetNavigator().Objects();
  std::size_t redrawn = 0;
  std::size_t at = 0;  // the object's first entry in before.redraws
  for (std::size_t i = 0; i < objects.size(); ++i) {
    const sim::OccurrenceList& occurrences = objects[i]->Occurrences();
    const std::size_t had = i < before.objects.size() ? before.objects[i].occurrences : 0;
    if (occurrences.size() < had) return RedrawnByOccurrence(host, before);
    for (std::size_t k = 0; k < occurrences.size(); ++k) {
      int was = 0;
      if (k < had) {
        const auto& entry = before.redraws[at + k];
        if (entry.first != occurrences[k]) return RedrawnByOccurrence(host, before);
        was = entry.second;
      }
      if (occurrences[k] && occurrences[k]->Redraws() > was) ++redrawn;
    }
    at += had;
  }
  return redrawn;
}

}  // namespace

std::size_t PairKeyHash::operator()(const PairKey& pair) const {
  const std::hash<const void*> hash;
  return hash(pair.first) * 31 + hash(pair.second);
}

std::string PairName(const PairKey& pair) {
  if (!pair.second) return pair.first->Id();
  return pair.second->Id() + " (" + pair.first->Id() + ")";
}

HostSnapshot TakeSnapshot(sim::Host& host) {
  HostSnapshot snapshot;
  const sim::Operation& operation = host.GetPlm().GetOperation();
  snapshot.pairs = PairsOf(operation);
  const sim::Navigator& navigator = host.GetNavigator();
  snapshot.objects.reserve(navigator.Objects().size());
  snapshot.redraws.reserve(navigator.OccurrenceCount());
  for (sim::NavObject* object : navigator.Objects()) {
    const sim::OccurrenceList& occurrences = object->Occurrences();
    snapshot.objects.push_back({object->Writes(), occurrences.size()});
    for (const sim::Occurrence* occurrence : occurrences)
      snapshot.redraws.emplace_back(occurrence, occurrence ? occurrence->Redraws() : 0);
  }
  snapshot.updates = operation.Updates();
  snapshot.compassRefreshes = host.GetPlm().CompassRefreshes();
  return snapshot;
}

StepChanges CompareWithNow(sim::Host& host, const HostSnapshot& before) {
  StepChanges changes;
  const sim::Operation& operation = host.GetPlm().GetOperation();
  ComparePairs(before.pairs, PairsOf(operation), changes);
  // Navigator objects are only ever appended: those made in the step had
  // no writes before it.
  const auto& objects = host.GetNavigator().Objects();
  for (std::size_t i = 0; i < objects.size(); ++i) {
    const int writes = i < before.objects.size() ? before.objects[i].writes : 0;
    if (objects[i]->Writes() > writes) changes.written.push_back(objects[i]);
  }
  changes.redrawn = Redrawn(host, before);
  changes.updates = operation.Updates() - before.updates;
  changes.compassRefreshes = host.GetPlm().CompassRefreshes() - before.compassRefreshes;
  return changes;
}

void PairHistory::Record(const StepChanges& changes) {
  for (const PairKey& pair : changes.removed) _removed.insert(pair);
  // Most steps find nothing removed to bring back.
  if (_removed.empty()) return;
  for (const PairKey& pair : changes.added) _removed.erase(pair);
}

std::string ReportLine(const StepChanges& changes) {
  std::vector<std::string> parts;
  if (!changes.added.empty())
    parts.push_back("+" + Count(changes.added.size(), "pair", "pairs") +
                    Listed(changes.added, PairName));
  if (!changes.removed.empty())
    parts.push_back("-" + Count(changes.removed.size(), "pair", "pairs") +
                    Listed(changes.removed, PairName));
  if (!changes.written.empty())
    parts.push_back("values into " +
                    Count(changes.written.size(), "navigator object", "navigator objects") +
                    Listed(changes.written,
                           [](const sim::NavObject* object) { return object->Reference().Id(); }));
  if (changes.redrawn)
    parts.push_back(Count(changes.redrawn, "occurrence", "occurrences") + " redrawn");
  if (changes.updates)
    parts.push_back(Count(static_cast<std::size_t>(changes.updates), "update", "updates"));
  if (changes.compassRefreshes)
    parts.push_back(Count(static_cast<std::size_t>(changes.compassRefreshes), "compass refresh",
                          "compass refreshes"));
  if (parts.empty()) return "changed: nothing in the operation or the navigator objects";
  std::string line = "changed: ";
  for (std::size_t i = 0; i < parts.size(); ++i) line += (i ? "; " : "") + parts[i];
  return line;
}

}  // namespace plmsim
