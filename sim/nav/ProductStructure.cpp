/*
 * Builds a ProductStructure call by call. Reference appends a description, and the setters change
 * whichever was appended last, so each must follow the Reference call it belongs to. Ids that
 * instances and roots name are stored without a check that such a reference exists.
 */
#include "sim/nav/ProductStructure.h"

#include <cstdio>
#include <cstdlib>

namespace sim {

Structure& Structure::Reference(const std::string& id,
                                std::vector<std::pair<std::string, std::string>> instances) {
  ReferenceDescription reference;
  reference.id = id;
  reference.alias = id;
  // The list came by value, so its strings can be moved out. Each instance starts with its
  // component interface on.
  for (auto& instance : instances)
    reference.instances.push_back({std::move(instance.first), std::move(instance.second), true});
  _structure.references.push_back(std::move(reference));
  return *this;
}

Structure& Structure::Alias(std::optional<std::string> alias) {
  Last().alias = std::move(alias);
  return *this;
}

Structure& Structure::Folder(bool first, bool second) {
  Last().folderFirst = first;
  Last().folderSecond = second;
  return *this;
}

Structure& Structure::NoComponent() {
  Last().component = false;
  return *this;
}

Structure& Structure::InstanceWithoutComponent(const std::string& instanceId) {
  // Only the first instance with this id changes; an unknown id ends the process.
  for (InstanceDescription& instance : Last().instances)
    if (instance.id == instanceId) {
      instance.component = false;
      return *this;
    }
  std::fprintf(stderr, "structure: no instance %s in %s\n", instanceId.c_str(), Last().id.c_str());
  std::abort();
}

Structure& Structure::Root(const std::string& reference, const std::string& tree) {
  _structure.roots.push_back({reference, tree});
  return *this;
}

// The result points into the vector: a later Reference call may move it, so use it at once.
ReferenceDescription& Structure::Last() {
  if (_structure.references.empty()) {
    std::fprintf(stderr, "structure: no reference to set\n");
    std::abort();
  }
  return _structure.references.back();
}

}  // namespace sim
