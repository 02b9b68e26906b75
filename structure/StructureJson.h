// The steps of reading a structure file, each reporting the first fault as
// "PATH: message" with a JSON path such as references[2].instances[0].of.
#ifndef STRUCTURE_STRUCTUREJSON_H
#define STRUCTURE_STRUCTUREJSON_H

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "sim/nav/ProductStructure.h"

namespace structure {

// Converts the parsed document, checking every member's type; ids are
// checked for their form but not against each other.
bool ConvertStructure(const nlohmann::json& document, sim::ProductStructure& structure,
                      std::string& error);

// What is wrong with an id's form; empty when nothing is.
std::string IdFault(const std::string& id);

// Names the trees of the roots that name none (hasTree false, by root):
// each gets one of its own, named after its reference and distinct from
// every other tree.
void NameOwnTrees(sim::ProductStructure& structure, const std::vector<bool>& hasTree);

// Checks what the host's Load relies on: ids unique across references and
// instances, every instance and root naming a reference, each reference at
// most one root, and no reference that contains itself, directly or not.
bool CheckStructure(const sim::ProductStructure& structure, std::string& error);

}  // namespace structure

#endif
