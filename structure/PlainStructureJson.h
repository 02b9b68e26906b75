// A structure file in its plain form read straight into the model, without
// the parsed document: ASCII text without escapes, every member one that the
// file kind knows, each at most once, of the type it must have. That is the
// form that our writer and generators give and that a large file has, read
// several times faster than through the parser's events.
//
//   if (!ReadPlainStructure(text, structure)) ...  // the full reader
//
// Any other text, every faulty one among it, is left to the full reader
// (ReadFullStructure in StructureJson.h), which reads what this one leaves and tells
// each fault with its place. Where this reader gives a structure, the full
// one gives the same.
#ifndef STRUCTURE_PLAINSTRUCTUREJSON_H
#define STRUCTURE_PLAINSTRUCTUREJSON_H

#include <string>

#include "sim/nav/ProductStructure.h"

namespace structure {

// The structure of text, read as ReadFullStructure reads it; false,
// with structure in any state, when the text is not of the plain form.
// The checks of CheckStructure are still to be made.
bool ReadPlainStructure(const std::string& text, sim::ProductStructure& structure);

}  // namespace structure

#endif
