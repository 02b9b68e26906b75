// Why an occurrence is where it is: the copy command's filter, the
// component interfaces, and what the operation and the navigator hold.
#ifndef PLMCOPY_SESSION_EXPLAIN_H
#define PLMCOPY_SESSION_EXPLAIN_H

#include <iosfwd>
#include <string>

namespace sim {
class Host;
class Component;
class Occurrence;
}  // namespace sim

namespace plmsim {

class PairHistory;

// Empty when the copy command's filter takes the component into the
// operation; else why it stays out, with its folder flag and alias.
std::string FilterVerdict(const sim::Component& component);

// Empty when the operation holds the occurrence's pair; else why not: no
// component interface, filtered as a folder, removed, not expanded yet, or
// refused by the operation. history may be null.
std::string OutReason(sim::Host& host, sim::Occurrence& occurrence, const PairHistory* history);

// The reference's id, with its alias where the alias differs from the id.
std::string ReferenceName(const sim::Component& reference);

// Everything about one occurrence: its reference and instance, their
// attributes in the operation, its navigator object's texts, its folder
// flags and alias, the filter's verdict and its children.
void PrintWhy(sim::Host& host, sim::Occurrence& occurrence, const PairHistory* history,
              std::ostream& out);

}  // namespace plmsim

#endif
