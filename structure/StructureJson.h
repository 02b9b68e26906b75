// The full reader of a structure file's JSON and the checks that every
// reader shares, each reporting the first fault as "PATH: message" with a
// JSON path such as references[2].instances[0].of.
#ifndef STRUCTURE_STRUCTUREJSON_H
#define STRUCTURE_STRUCTUREJSON_H

#include <string>
#include <vector>

#include "sim/nav/ProductStructure.h"

namespace structure {

// Reads text of any form in one pass, from the parser's events straight
// into the model, without a parsed document: the syntax with its line and
// column ("SOURCE:LINE:COLUMN: message"), a member named twice and every
// member's type and form with its JSON path ("SOURCE: PATH: message").
// Ids are checked for their form but not against each other. A fault of the
// syntax comes before one of the content, which is the first in the text.
bool ReadFullStructure(const std::string& text, const std::string& source,
                       sim::ProductStructure& structure, std::string& error);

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
