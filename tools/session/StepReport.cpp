#include "StepReport.h"

#include "sim/Host.h"
#include "sim/nav/NavObject.h"
#include "sim/nav/Navigator.h"
#include "sim/nav/Occurrence.h"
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

}  // namespace

std::string PairName(const PairKey& pair) {
  if (!pair.second) return pair.first->Id();
  return pair.second->Id() + " (" + pair.first->Id() + ")";
}

HostSnapshot TakeSnapshot(sim::Host& host) {
  HostSnapshot snapshot;
  const sim::Operation& operation = host.GetPlm().GetOperation();
  for (const sim::Operation::Pair& pair : operation.Pairs())
    snapshot.pairs.emplace_back(pair.reference, pair.instance);
  for (sim::NavObject* object : host.GetNavigator().Objects()) {
    snapshot.writes.push_back(object->Writes());
    for (const sim::Occurrence* occurrence : object->Occurrences())
      if (occurrence) snapshot.redraws[occurrence] = occurrence->Redraws();
  }
  snapshot.updates = operation.Updates();
  snapshot.compassRefreshes = host.GetPlm().CompassRefreshes();
  return snapshot;
}

StepChanges CompareWithNow(sim::Host& host, const HostSnapshot& before) {
  const HostSnapshot now = TakeSnapshot(host);
  StepChanges changes;
  const std::set<PairKey> was(before.pairs.begin(), before.pairs.end());
  const std::set<PairKey> is(now.pairs.begin(), now.pairs.end());
  for (const PairKey& pair : now.pairs)
    if (!was.count(pair)) changes.added.push_back(pair);
  for (const PairKey& pair : before.pairs)
    if (!is.count(pair)) changes.removed.push_back(pair);
  // Navigator objects are only ever appended: those made in the step had
  // no writes before it.
  const auto& objects = host.GetNavigator().Objects();
  for (std::size_t i = 0; i < objects.size(); ++i) {
    const int writes = i < before.writes.size() ? before.writes[i] : 0;
    if (now.writes[i] > writes) changes.written.push_back(objects[i]);
  }
  for (const auto& entry : now.redraws) {
    const auto old = before.redraws.find(entry.first);
    if (entry.second > (old == before.redraws.end() ? 0 : old->second)) ++changes.redrawn;
  }
  changes.updates = now.updates - before.updates;
  changes.compassRefreshes = now.compassRefreshes - before.compassRefreshes;
  return changes;
}

void PairHistory::Record(const StepChanges& changes) {
  for (const PairKey& pair : changes.removed) _removed.insert(pair);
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
