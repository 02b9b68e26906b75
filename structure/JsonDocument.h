// The JSON syntax of a structure file, stricter than the parser's default:
// a number outside the range of a double is an error with its place, not an
// exception, and a member named twice in one object is an error with the
// JSON path of the second, not the last one silently winning.
#ifndef STRUCTURE_JSONDOCUMENT_H
#define STRUCTURE_JSONDOCUMENT_H

#include <nlohmann/json.hpp>
#include <string>

namespace structure {

// Parses text into document. On failure sets error to one line that starts
// with source and the place: "SOURCE:LINE:COLUMN: message" for the syntax,
// "SOURCE: PATH: message" for a member named twice.
bool ParseJsonDocument(const std::string& text, const std::string& source, nlohmann::json& document,
                       std::string& error);

}  // namespace structure

#endif
