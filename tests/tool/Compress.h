// Gzip data of a text, for the tests of compressed structure files.
#ifndef TESTS_TOOL_COMPRESS_H
#define TESTS_TOOL_COMPRESS_H

#include <string>

namespace tooltest {

// One gzip member that unpacks to text (zlib).
std::string Gzip(const std::string& text);

}  // namespace tooltest

#endif
