/*
 * Draws a random product structure from an entropy source: first a shape and a reference count,
 * then the links from parent to child, then each reference's alias, flags and instances, and last
 * the roots. The links are chosen from the last reference back to the first, with a running size
 * per reference that caps the occurrences below it. The draws depend on their order, so adding,
 * dropping or moving one changes the structure that a given seed yields.
 */
#include "soak/Structures.h"

#include <string>
#include <vector>

namespace soak {

namespace {

enum class Shape { Chain, Wide, Web, Folders };

// The aliases that the duplication filter looks at, and plain ones.
std::optional<std::string> RandomAlias(Entropy& entropy, const std::string& id) {
  switch (entropy.Below(10)) {
    case 0:
      return std::nullopt;  // no alias interface
    case 1:
      return std::string("_Working_Area");
    case 2:
      return std::string("My_Working_Area.3");
    case 3:
      return std::string("Selected Objects");
    case 4:
      return std::string("Results");
    case 5:
      return std::string("Old Results");
    default:
      return id;
  }
}

}  // namespace

sim::ProductStructure RandomStructure(Entropy& entropy, const StructureLimits& limits) {
  const auto shape = static_cast<Shape>(entropy.Below(4));
  const int count = shape == Shape::Chain ? entropy.Between(2, limits.chain)
                                          : entropy.Between(1, limits.references);
  // Ri instantiates only Rj with j > i, so the structure has no cycle. The
  // sizes are taken from the leaves up, to keep every root within bounds.
  std::vector<std::vector<int>> children(static_cast<std::size_t>(count));
  std::vector<long> size(static_cast<std::size_t>(count), 1);
  // A size counts the reference itself plus the child's whole size per link, so a child linked
  // twice counts twice. The child's size must already be final, which the descending loop ensures.
  // A link over the limit is dropped: with a limit of 400, 250 + 200 is refused, yet a smaller
  // child may still fit.
  auto instantiate = [&](int parent, int child) {
    auto p = static_cast<std::size_t>(parent);
    auto c = static_cast<std::size_t>(child);
    if (size[p] + size[c] > limits.occurrences) return;
    children[p].push_back(child);
    size[p] += size[c];
  };
  // Needs a reference after i, else the range is empty; callers test last first.
  auto later = [&](int i) { return entropy.Between(i + 1, count - 1); };
  for (int i = count - 1; i >= 0; --i) {
    const bool last = i + 1 >= count;
    switch (shape) {
      case Shape::Chain:
        if (!last) instantiate(i, i + 1);
        // For i = count - 2 this is the same child again, giving two instances of it.
        if (!last && entropy.Chance(10)) instantiate(i, count - 1);
        break;
      case Shape::Wide:
        if (i == 0 && !last) {
          const int width = entropy.Between(1, limits.width);
          for (int k = 0; k < width; ++k) instantiate(0, later(0));
        } else if (!last && entropy.Chance(20)) {
          instantiate(i, later(i));
        }
        break;
      case Shape::Web:
      case Shape::Folders: {
        const int fanOut = static_cast<int>(entropy.Below(shape == Shape::Web ? 5 : 3));
        for (int k = 0; k < fanOut && !last; ++k) instantiate(i, later(i));
        break;
      }
    }
  }

  const unsigned folderChance = shape == Shape::Folders ? 35 : 10;
  sim::ProductStructure structure;
  for (int i = 0; i < count; ++i) {
    sim::ReferenceDescription reference;
    reference.id = "R" + std::to_string(i);
    reference.alias = RandomAlias(entropy, reference.id);
    reference.folderFirst = entropy.Chance(folderChance);
    reference.folderSecond = entropy.Chance(folderChance);
    reference.component = !entropy.Chance(4);
    int k = 0;
    for (int child : children[static_cast<std::size_t>(i)]) {
      sim::InstanceDescription instance;
      instance.id = reference.id + "." + std::to_string(++k);
      instance.of = "R" + std::to_string(child);
      instance.component = !entropy.Chance(4);
      reference.instances.push_back(instance);
    }
    structure.references.push_back(reference);
  }
  structure.roots.push_back({"R0", "T0"});
  const int extraRoots = static_cast<int>(entropy.Below(3));
  // An extra root may repeat R0 or lie below another root. The braces fix the order of the two
  // draws: reference, then tree.
  for (int r = 0; r < extraRoots; ++r)
    structure.roots.push_back({"R" + std::to_string(entropy.Below(static_cast<unsigned>(count))),
                               entropy.Chance(50) ? "T0" : "T1"});
  return structure;
}

}  // namespace soak
