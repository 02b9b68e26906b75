#include "PathLookup.h"

#include <algorithm>
#include <cctype>
#include <ostream>

#include "sim/Host.h"
#include "sim/nav/Navigator.h"
#include "sim/nav/Occurrence.h"
#include "sim/plm/Component.h"
#include "structure/ShownText.h"

namespace plmsim {

namespace {

// A failing place lists at most this many ids.
constexpr std::size_t kListedAtMost = 12;

using structure::Quoted;

std::vector<std::string> Split(const std::string& path) {
  std::vector<std::string> segments;
  std::size_t start = 0;
  while (true) {
    const std::size_t slash = path.find('/', start);
    segments.push_back(path.substr(start, slash - start));
    if (slash == std::string::npos) return segments;
    start = slash + 1;
  }
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Levenshtein distance where it is at most bound, else bound + 1. Only the
// cells within bound of the diagonal can lie on so short a path, so a word
// of a megabyte against thousands of ids costs their lengths, not their
// products.
std::size_t Distance(const std::string& a, const std::string& b, std::size_t bound) {
  const std::size_t beyond = bound + 1;
  if ((a.size() > b.size() ? a.size() - b.size() : b.size() - a.size()) > bound) return beyond;
  // Cells outside the band keep beyond: no row writes them.
  std::vector<std::size_t> row(b.size() + 1, beyond);
  for (std::size_t j = 0; j <= std::min(b.size(), bound); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    const std::size_t from = i > bound ? i - bound : 1;
    const std::size_t to = std::min(b.size(), i + bound);
    std::size_t diagonal = row[from - 1];
    row[from - 1] = from == 1 ? std::min(i, beyond) : beyond;
    std::size_t least = row[from - 1];
    for (std::size_t j = from; j <= to; ++j) {
      const std::size_t above = row[j];
      row[j] = std::min({above + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
      least = std::min(least, row[j]);
    }
    if (least > bound) return beyond;
  }
  return std::min(row[b.size()], beyond);
}

// Ids of up to a kilobyte each: the list stops at a few hundred characters
// too.
std::string Listed(const std::vector<std::string>& ids) {
  if (ids.empty()) return "none";
  std::string text;
  std::size_t i = 0;
  for (; i < ids.size() && i < kListedAtMost && text.size() < structure::kShownChars; ++i)
    text += (i ? ", " : "") + structure::Escaped(ids[i]);
  if (i < ids.size()) text += " and " + std::to_string(ids.size() - i) + " more";
  return text;
}

// "; did you mean "X"?" for a near miss among the ids, or for the one
// instance of the reference that the user named instead of it.
std::string Suggestion(const std::string& segment, const std::vector<std::string>& ids,
                       const std::vector<sim::Component*>& instances) {
  std::string nearMiss = NearMiss(segment, ids);
  if (nearMiss.empty()) {
    std::vector<std::string> ofReference;
    for (const sim::Component* instance : instances)
      if (instance->Of() && instance->Of()->Id() == segment) ofReference.push_back(instance->Id());
    if (ofReference.size() == 1)
      return "; did you mean " + Quoted(ofReference.front()) + ", its instance of " +
             structure::Escaped(segment) + "?";
  }
  return nearMiss.empty() ? "" : "; did you mean " + Quoted(nearMiss) + "?";
}

// The rest of the path, from segments[next] on, below an occurrence whose
// children are not built: the expands that build it when the structure
// holds it, else the first segment that the structure does not hold.
std::string Unbuilt(const sim::Occurrence& occurrence, const std::vector<std::string>& segments,
                    std::size_t next) {
  const std::string father = occurrence.Path();
  // The expands are named while they are few; a deep path gets the first and
  // the last, not a list that grows with the square of its depth.
  constexpr std::size_t kNamedExpands = 4;
  std::string expands = structure::Escaped(father);
  std::size_t expandCount = 1;
  std::string path = father;
  sim::Component* reference = &occurrence.Reference();
  for (std::size_t i = next; i < segments.size(); ++i) {
    const std::vector<sim::Component*>& instances = reference->Instances();
    sim::Component* found = nullptr;
    std::vector<std::string> ids;
    for (sim::Component* instance : instances) {
      ids.push_back(instance->Id());
      if (ids.back() == segments[i]) found = instance;
    }
    if (!found || !found->Of()) {
      return structure::Escaped(path) + " has no child " + Quoted(segments[i]) +
             " (its children, not built yet: " + Listed(ids) + ")" +
             Suggestion(segments[i], ids, instances);
    }
    if (i + 1 < segments.size()) {
      path += "/" + segments[i];
      if (++expandCount < kNamedExpands) expands += ", then " + structure::Escaped(path);
    }
    reference = found->Of();
  }
  if (expandCount >= kNamedExpands)
    expands += ", then each level below down to " + structure::Escaped(path) + " (" +
               std::to_string(expandCount) + " expands)";
  return "not built yet: expand " + expands + " first";
}

}  // namespace

std::string NearMiss(const std::string& word, const std::vector<std::string>& candidates) {
  const std::string lower = Lower(word);
  std::string best;
  std::size_t bestDistance = word.size() < 4 ? 1 : 2;
  for (const std::string& candidate : candidates) {
    const std::size_t apart = candidate.size() > lower.size() ? candidate.size() - lower.size()
                                                              : lower.size() - candidate.size();
    if (apart > bestDistance) continue;
    if (Lower(candidate) == lower) return candidate;
    const std::size_t distance = Distance(lower, Lower(candidate), bestDistance);
    if (distance <= bestDistance && (best.empty() || distance < bestDistance)) {
      best = candidate;
      bestDistance = distance;
    }
  }
  return best;
}

sim::Occurrence* ResolvePath(sim::Host& host, const std::string& path, std::string& error) {
  // The host finds a path in one step per level; the walk below only says
  // why it did not.
  if (sim::Occurrence* found = host.Find(path)) return found;
  const std::vector<std::string> segments = Split(path);
  const std::string prefix = "no occurrence at " + Quoted(path) + ": ";
  for (std::size_t i = 0; i < segments.size(); ++i)
    if (segments[i].empty()) {
      error = prefix + "segment " + std::to_string(i + 1) +
              " is empty (a path is the root's id and instance ids joined by '/')";
      return nullptr;
    }
  sim::Occurrence* current = nullptr;
  std::vector<std::string> roots;
  for (sim::Occurrence* root : host.GetNavigator().Roots()) {
    roots.push_back(root->Reference().Id());
    if (roots.back() == segments[0]) current = root;
  }
  if (!current) {
    error = prefix + Quoted(segments[0]) + " is no root (the roots: " + Listed(roots) + ")" +
            Suggestion(segments[0], roots, {});
    return nullptr;
  }
  for (std::size_t i = 1; i < segments.size(); ++i) {
    const std::string& segment = segments[i];
    if (!current->Built()) {
      error = prefix + Unbuilt(*current, segments, i);
      return nullptr;
    }
    sim::Occurrence* next = nullptr;
    std::vector<std::string> built;
    for (sim::Occurrence* child : current->Children()) {
      if (!child->Instance()) continue;
      built.push_back(child->Instance()->Id());
      if (built.back() == segment) next = child;
    }
    if (!next) {
      const std::vector<sim::Component*>& instances = current->Reference().Instances();
      error = prefix + structure::Escaped(current->Path()) + " has no child " + Quoted(segment) +
              " (its children: " + Listed(built) + ")" + Suggestion(segment, built, instances);
      return nullptr;
    }
    current = next;
  }
  return current;
}

void PrintChildren(sim::Occurrence& occurrence, std::ostream& out, const std::string& indent) {
  const auto& instances = occurrence.Reference().Instances();
  out << occurrence.Path() << " (" << occurrence.Reference().Id() << "): ";
  if (instances.empty()) {
    out << "no children\n";
    return;
  }
  out << instances.size() << (instances.size() == 1 ? " child" : " children")
      << (occurrence.Built() ? ", built" : ", not built yet (expand builds them)") << '\n';
  for (sim::Component* instance : instances) {
    out << indent << "  " << instance->Id();
    if (sim::Component* of = instance->Of()) {
      out << " (" << of->Id() << ")";
      const std::size_t below = of->Instances().size();
      if (below) out << "  " << below << (below == 1 ? " child" : " children");
    }
    out << '\n';
  }
}

}  // namespace plmsim
