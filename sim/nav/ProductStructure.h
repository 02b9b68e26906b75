// A product structure as a test or a structure file states it: references,
// their instances in order, and the roots with their trees of structure.
//
//   sim::Structure()
//       .Reference("Bike", {{"Frame.1", "Frame"}, {"Wheel.1", "Wheel"}})
//       .Reference("Frame")
//       .Reference("Wheel")
//       .Root("Bike", "Main");
#ifndef SIM_NAV_PRODUCTSTRUCTURE_H
#define SIM_NAV_PRODUCTSTRUCTURE_H

#include <optional>
#include <string>
#include <vector>

namespace sim {

struct InstanceDescription {
  std::string id;
  std::string of;         // the id of the instantiated reference
  bool component = true;  // offers QUVIPLMComponent
};

struct ReferenceDescription {
  std::string id;
  std::vector<InstanceDescription> instances;
  // Text of the alias; empty optional: no QUVIAlias interface.
  std::optional<std::string> alias;
  bool folderFirst = false;   // the folder test's first flag
  bool folderSecond = false;  // the folder test's second flag
  bool component = true;      // offers QUVIPLMComponent
};

struct RootDescription {
  std::string reference;
  std::string tree;  // the tree of structure that contains the root
};

struct ProductStructure {
  std::vector<ReferenceDescription> references;
  std::vector<RootDescription> roots;
};

// Fluent builder of a ProductStructure.
class Structure {
 public:
  // A reference whose alias is its id, with instances given as {id, of}.
  Structure& Reference(const std::string& id,
                       std::vector<std::pair<std::string, std::string>> instances = {});
  // Settings of the reference added last.
  Structure& Alias(std::optional<std::string> alias);
  Structure& Folder(bool first, bool second);
  Structure& NoComponent();
  // Makes the named instance of the reference added last lack QUVIPLMComponent.
  Structure& InstanceWithoutComponent(const std::string& instanceId);
  // A root in a tree; roots that name the same tree share it.
  Structure& Root(const std::string& reference, const std::string& tree);

  const ProductStructure& Get() const { return _structure; }
  operator const ProductStructure&() const { return _structure; }

 private:
  ReferenceDescription& Last();
  ProductStructure _structure;
};

}  // namespace sim

#endif
