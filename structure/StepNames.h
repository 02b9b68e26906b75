// The ids that a STEP assembly's references and instances get in the
// host's structure, where ids are unique, not empty and hold no '/' or blank.
#ifndef STRUCTURE_STEPNAMES_H
#define STRUCTURE_STEPNAMES_H

#include <string>
#include <unordered_set>
#include <vector>

namespace structure {

// The text with every blank and '/' replaced by '_'.
std::string PathSafe(const std::string& text);

// Ids handed out once each: a base already taken gets "~2", "~3", ...
class IdPool {
 public:
  bool Taken(const std::string& id) const { return _taken.count(id) != 0; }
  // The base itself, or the base with the first free suffix.
  std::string Claim(const std::string& base);

 private:
  std::unordered_set<std::string> _taken;
};

// What a reference's id is made from.
struct ReferenceNaming {
  std::string productId;
  std::string productName;
};

// What an instance's id is made from.
struct InstanceNaming {
  std::string name;
  std::string id;
  std::size_t of = 0;  // index of the instantiated reference
};

// References' ids in order, from the product's id, or its name where the
// id is empty; then instances' ids: the instance's name where it is unique,
// else its identifier where it is unique and not a bare number, else the
// instantiated reference's id with ".k", k counting that reference's
// instances from 1.
void NameStepStructure(const std::vector<ReferenceNaming>& references,
                       const std::vector<InstanceNaming>& instances,
                       std::vector<std::string>& referenceIds,
                       std::vector<std::string>& instanceIds);

}  // namespace structure

#endif
