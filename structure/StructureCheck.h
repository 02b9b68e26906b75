// The containment of a structure's references, by their indices: what the
// check of cycles walks, for a structure file's model and for a STEP
// assembly's before its ids are written into a model.
#ifndef STRUCTURE_STRUCTURECHECK_H
#define STRUCTURE_STRUCTURECHECK_H

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace structure {

// The instances of reference r are of[first[r]] to of[first[r + 1] - 1],
// in their order, each the index of the reference it instantiates.
struct Containment {
  std::vector<std::size_t> first{0};
  std::vector<std::uint32_t> of;
};

// False where a reference contains itself, directly or not, with error
// "references[R].instances[I].of: reference "X" contains itself: X -> Y -> X"
// for the first such instance, depth first from the first reference;
// idOf gives a reference's id for the message. Without recursion, so that a
// long chain costs no stack.
bool CheckContainment(const Containment& containment,
                      const std::function<std::string_view(std::size_t)>& idOf, std::string& error);

}  // namespace structure

#endif
