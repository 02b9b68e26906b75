// Paths typed by a user: the built occurrence at a path, or an error that
// names the first segment that fails and what was expected there.
#ifndef PLMCOPY_SESSION_PATHLOOKUP_H
#define PLMCOPY_SESSION_PATHLOOKUP_H

#include <iosfwd>
#include <string>
#include <vector>

namespace sim {
class Host;
class Occurrence;
}  // namespace sim

namespace plmsim {

// The built occurrence at the path; null with error set when there is none:
// the ids of the built children where a segment fails, a "did you mean" for
// a near miss, or "not built yet: expand FATHER first" when the segment
// names a child that the father's next expand builds.
sim::Occurrence* ResolvePath(sim::Host& host, const std::string& path, std::string& error);

// The candidate closest to the word (same letters but for case, or one or
// two letters apart), or empty when none is close.
std::string NearMiss(const std::string& word, const std::vector<std::string>& candidates);

// The children of an occurrence, built or not, one per line with the
// reference each instantiates and how many children it has in turn, each
// row after the indent.
void PrintChildren(sim::Occurrence& occurrence, std::ostream& out, const std::string& indent = "");

}  // namespace plmsim

#endif
