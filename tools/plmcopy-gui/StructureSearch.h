// Finding ids and aliases in the whole loaded structure, built or not: the
// places of the copy navigator whose instance id, reference id or alias
// holds a text, in the order the navigator shows them (depth first, the
// roots and each reference's instances in their order).
//
//   StructureSearch search(host, "rim");
//   std::optional<StructurePlace> match = search.Next(nullptr);  // the first
//   match = search.Next(&*match);                                // the one after
//
// Each reference knows once whether anything below it matches, so a step to
// the next match descends only where one is, whatever the structure's size
// or its sharing of sub-assemblies.
#ifndef PLMCOPY_GUI_STRUCTURESEARCH_H
#define PLMCOPY_GUI_STRUCTURESEARCH_H

#include <QString>
#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace sim {
class Component;
class Host;
class Occurrence;
}  // namespace sim

namespace plmgui {

// A place of the navigator, built or not: a root, then the instance taken
// at each level below it.
struct StructurePlace {
  std::size_t root = 0;  // among the navigator's roots
  std::vector<sim::Component*> instances;

  bool operator==(const StructurePlace& other) const {
    return root == other.root && instances == other.instances;
  }
  // "CargoBike/FrontWheel.1/Rim.1"
  std::string Path(sim::Host& host) const;
};

// The place of a built occurrence.
StructurePlace PlaceOf(sim::Host& host, const sim::Occurrence& occurrence);

class StructureSearch {
 public:
  // The text is found in ids and aliases whatever their case; an empty text
  // matches nothing. The host is borrowed, and its structure must stay the
  // same while the search lives.
  StructureSearch(sim::Host& host, const QString& text);

  const QString& Text() const { return _text; }
  bool MatchesAny() const { return _matchesAny; }

  // The first match after the place in the navigator's order, wrapping
  // round at the end (from == null: the first of all); the place itself
  // when it is the only one; nothing when nothing matches.
  std::optional<StructurePlace> Next(const StructurePlace* from) const;
  // The same backwards (from == null: the last of all).
  std::optional<StructurePlace> Previous(const StructurePlace* from) const;

 private:
  bool Matches(const QString& text) const;
  bool ReferenceMatches(sim::Component& reference) const;
  // Whether the place that the instance makes, below its father, matches.
  bool InstanceMatches(sim::Component& instance) const;
  bool MatchesBelow(sim::Component& reference) const;
  // The reference shown at the place's end.
  sim::Component& ReferenceAt(const StructurePlace& place) const;
  // Descends from the place to its first (or last) match below; false when
  // nothing below matches.
  bool FirstBelow(StructurePlace& place) const;
  bool LastAtOrBelow(StructurePlace& place) const;
  void Prepare();

  sim::Host& _host;
  QString _text;
  std::vector<sim::Component*> _roots;
  // Per reference: whether it matches itself, and whether a place below it does.
  struct Verdict {
    bool matches = false;
    bool below = false;
  };
  std::unordered_map<const sim::Component*, Verdict> _verdicts;
  bool _matchesAny = false;
};

}  // namespace plmgui

#endif
