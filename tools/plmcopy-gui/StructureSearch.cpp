/*
 * Finds matches by computing verdicts once and then walking places against them. The constructor
 * takes the navigator's root references and has Prepare record, per reference, whether it matches
 * itself and whether something below it does. Next and Previous then climb from a given place
 * through its siblings and go on to the other roots, using FirstBelow and LastAtOrBelow to descend
 * where a verdict promises a match. The verdicts are not refreshed, so they hold for the structure
 * as it was at construction.
 */
#include "StructureSearch.h"

#include <algorithm>

#include "sim/Host.h"
#include "sim/nav/Navigator.h"
#include "sim/nav/Occurrence.h"
#include "sim/plm/Component.h"

namespace plmgui {

std::string StructurePlace::Path(sim::Host& host) const {
  std::string path = host.GetNavigator().Roots()[root]->Reference().Id();
  for (const sim::Component* instance : instances) path += '/' + instance->Id();
  return path;
}

// Collects the instances from the occurrence up to its root, hence the reversal; the root itself
// has no entry and is kept as its index among the roots.
StructurePlace PlaceOf(sim::Host& host, const sim::Occurrence& occurrence) {
  StructurePlace place;
  const sim::Occurrence* step = &occurrence;
  for (; step->Father(); step = step->Father()) place.instances.push_back(step->Instance());
  std::reverse(place.instances.begin(), place.instances.end());
  const auto& roots = host.GetNavigator().Roots();
  for (std::size_t i = 0; i < roots.size(); ++i)
    if (roots[i] == step) place.root = i;
  return place;
}

StructureSearch::StructureSearch(sim::Host& host, const QString& text) : _host(host), _text(text) {
  for (const sim::Occurrence* root : host.GetNavigator().Roots())
    _roots.push_back(&root->Reference());
  // Any string contains the empty one, so an empty text must not reach Matches. Without Prepare,
  // _matchesAny stays false and both searches return at once.
  if (!_text.isEmpty()) Prepare();
}

bool StructureSearch::Matches(const QString& text) const {
  return text.contains(_text, Qt::CaseInsensitive);
}

bool StructureSearch::ReferenceMatches(sim::Component& reference) const {
  const auto found = _verdicts.find(&reference);
  return found != _verdicts.end() && found->second.matches;
}

// A place matches by its instance id or through its reference, whose verdict is shared by all its
// uses. An instance without a reference can match by its id alone.
bool StructureSearch::InstanceMatches(sim::Component& instance) const {
  return Matches(QString::fromStdString(instance.Id())) ||
         (instance.Of() && ReferenceMatches(*instance.Of()));
}

bool StructureSearch::MatchesBelow(sim::Component& reference) const {
  const auto found = _verdicts.find(&reference);
  return found != _verdicts.end() && found->second.below;
}

// Each reference once, its children before it, without recursion: a deep
// structure costs no stack. The loader refuses structures with cycles.
void StructureSearch::Prepare() {
  const auto matchesItself = [this](const sim::Component& reference) {
    const std::string* alias = reference.Alias();
    return Matches(QString::fromStdString(reference.Id())) ||
           (alias && Matches(QString::fromStdString(*alias)));
  };
  struct Pending {
    sim::Component* reference;
    std::size_t next;  // the next instance to look into
  };
  std::vector<Pending> pending;
  for (sim::Component* root : _roots) {
    // The insertion both stores the reference's own match and marks it as seen, so a sub-assembly
    // used in many places is walked once.
    if (!_verdicts.try_emplace(root, Verdict{matchesItself(*root), false}).second) continue;
    pending.push_back({root, 0});
    while (!pending.empty()) {
      sim::Component* reference = pending.back().reference;
      std::vector<sim::Component*>& instances = reference->Instances();
      if (pending.back().next < instances.size()) {
        // The index moves on before the push below, which may reallocate the stack and would leave
        // a reference to its last entry dangling.
        sim::Component* child = instances[pending.back().next++]->Of();
        if (child && _verdicts.try_emplace(child, Verdict{matchesItself(*child), false}).second)
          pending.push_back({child, 0});
        continue;
      }
      // All children are finished here: one already seen but unfinished would still be on the
      // stack, which would mean a cycle. Their below verdicts can therefore be relied on.
      pending.pop_back();
      bool below = false;
      for (sim::Component* instance : instances)
        if (InstanceMatches(*instance) || (instance->Of() && MatchesBelow(*instance->Of()))) {
          below = true;
          break;
        }
      _verdicts[reference].below = below;
    }
  }
  for (sim::Component* root : _roots) _matchesAny |= ReferenceMatches(*root) || MatchesBelow(*root);
}

sim::Component& StructureSearch::ReferenceAt(const StructurePlace& place) const {
  return place.instances.empty() ? *_roots[place.root]
                                 : place.instances.back()->InstancesReference();
}

// Extends the place down to the match; on false it is left as it came, which lets Next try one
// sibling after another on the same place.
bool StructureSearch::FirstBelow(StructurePlace& place) const {
  sim::Component* reference = &ReferenceAt(place);
  if (!MatchesBelow(*reference)) return false;
  // Each level holds a match or leads to one: the first such child, itself
  // before what it holds.
  while (true) {
    sim::Component* next = nullptr;
    for (sim::Component* instance : reference->Instances()) {
      if (InstanceMatches(*instance)) {
        place.instances.push_back(instance);
        return true;
      }
      if (instance->Of() && MatchesBelow(*instance->Of())) {
        next = instance;
        break;
      }
    }
    if (!next) return true;  // not reached: the verdict said a match is below
    place.instances.push_back(next);
    reference = next->Of();
  }
}

// Backwards, what lies below a place comes before the place itself, so the place is its own answer
// only when nothing below matches. On false the place is unchanged.
bool StructureSearch::LastAtOrBelow(StructurePlace& place) const {
  sim::Component* reference = &ReferenceAt(place);
  if (!MatchesBelow(*reference))
    return place.instances.empty() ? ReferenceMatches(*reference)
                                   : InstanceMatches(*place.instances.back());
  // The last child that leads to a match, or is one, what it holds first.
  while (true) {
    const std::vector<sim::Component*>& instances = reference->Instances();
    sim::Component* next = nullptr;
    for (std::size_t k = instances.size(); k-- > 0;) {
      sim::Component* instance = instances[k];
      // Tested before the instance itself, the reverse of FirstBelow: if Wheel.1 and its child
      // Rim.1 both match, Rim.1 is the later one and is taken.
      if (instance->Of() && MatchesBelow(*instance->Of())) {
        next = instance;
        break;
      }
      if (InstanceMatches(*instance)) {
        place.instances.push_back(instance);
        return true;
      }
    }
    if (!next) return true;  // not reached: the verdict said a match is below
    place.instances.push_back(next);
    reference = next->Of();
  }
}

std::optional<StructurePlace> StructureSearch::Next(const StructurePlace* from) const {
  if (!_matchesAny) return std::nullopt;
  StructurePlace place;
  std::size_t firstRoot = 0;
  if (from) {
    place = *from;
    if (FirstBelow(place)) return place;
    // Up, through the siblings after each place on the way.
    while (!place.instances.empty()) {
      // The position is read before the pop, after which ReferenceAt gives the father, whose
      // instances are the siblings. Fathers are not tested on the way up, as they come before the
      // place in the order.
      const std::size_t after = place.instances.back()->Position() + 1;
      place.instances.pop_back();
      const std::vector<sim::Component*>& siblings = ReferenceAt(place).Instances();
      for (std::size_t k = after; k < siblings.size(); ++k) {
        place.instances.push_back(siblings[k]);
        if (InstanceMatches(*siblings[k]) || FirstBelow(place)) return place;
        place.instances.pop_back();
      }
    }
    firstRoot = place.root + 1;
  }
  // The roots after, then round to the first: from's own root comes last.
  for (std::size_t i = 0; i < _roots.size(); ++i) {
    // With three roots and a start in root 1, the order is 2, 0, 1. The last turn searches root 1
    // from its top, which finds matches before the start or the start itself.
    StructurePlace root{(firstRoot + i) % _roots.size(), {}};
    if (ReferenceMatches(*_roots[root.root]) || FirstBelow(root)) return root;
  }
  return std::nullopt;
}

std::optional<StructurePlace> StructureSearch::Previous(const StructurePlace* from) const {
  if (!_matchesAny) return std::nullopt;
  StructurePlace place;
  // Cannot wrap below zero: _matchesAny is true only if some root gave a match, so there is at
  // least one.
  std::size_t lastRoot = _roots.size() - 1;
  if (from) {
    place = *from;
    // Up, through the siblings before each place on the way, then the father.
    while (!place.instances.empty()) {
      const std::size_t before = place.instances.back()->Position();
      place.instances.pop_back();
      const std::vector<sim::Component*>& siblings = ReferenceAt(place).Instances();
      // Counts down from the sibling just before the place to index 0; the test precedes the
      // decrement, so the unsigned index ends the loop at zero.
      for (std::size_t k = before; k-- > 0;) {
        place.instances.push_back(siblings[k]);
        if (LastAtOrBelow(place)) return place;
        place.instances.pop_back();
      }
      if (place.instances.empty() ? ReferenceMatches(*_roots[place.root])
                                  : InstanceMatches(*place.instances.back()))
        return place;
    }
    // Adding the number of roots keeps lastRoot - i from going below zero. With three roots and a
    // start in root 0, it is 2 and the order is 2, 1, 0.
    lastRoot = place.root + _roots.size() - 1;
  }
  // The roots before, then round to the last: from's own root comes last.
  for (std::size_t i = 0; i < _roots.size(); ++i) {
    StructurePlace root{(lastRoot - i) % _roots.size(), {}};
    if (LastAtOrBelow(root)) return root;
  }
  return std::nullopt;
}

}  // namespace plmgui
