// Reading the host's state for the printers.
#ifndef PLMCOPY_SESSION_HOSTSTATE_H
#define PLMCOPY_SESSION_HOSTSTATE_H

#include <string>
#include <utility>
#include <vector>

namespace sim {
class Host;
class Occurrence;
}  // namespace sim

namespace plmsim {

// Whether the copy window's tree view shows the occurrence expanded.
bool Expanded(sim::Host& host, sim::Occurrence& occurrence);

// Whether the operation holds the occurrence's pair. An instance without the
// component interface joins the operation as no instance.
bool Held(sim::Host& host, const sim::Occurrence& occurrence);

// The attribute names that the library writes, then the others that the
// operation holds for some component, each once.
std::vector<std::string> KnownAttributes(sim::Host& host);

// How a tree view names the occurrence: "Wheel.1 (Wheel)", the reference
// named as ReferenceName does; without instance, the reference's name alone,
// in parentheses when it is not the reference's id.
std::string OccurrenceName(const sim::Occurrence& occurrence);

// "name=value name=value", in the order given.
std::string Joined(const std::vector<std::pair<std::string, std::string>>& values);

}  // namespace plmsim

#endif
