// The host's interface identifiers, defined from its table, and the lookup
// of an interface by its name.
#include "sim/core/Interfaces.h"

#include <cstring>

#include "QUVHostExport.h"

#define SIM_INTERFACE(name, lifetime) \
  extern ExportedByQUVHost const IID IID_##name = sim::IdentifierAt(sim::Index(sim::Place::name));
#include "sim/core/Interfaces.def"
#undef SIM_INTERFACE

namespace sim {

const IID* InterfaceByName(const char* name) {
  if (!name) return nullptr;
  for (std::size_t place = 0; place < kInterfaceCount; ++place)
    if (std::strcmp(interfaces::kNames[place], name) == 0) return &interfaces::kIdentifiers[place];
  return nullptr;
}

}  // namespace sim
