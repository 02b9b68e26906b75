/*
 * Turns each misuse of the host into a line of text kept in one list, which Reports and Clean read
 * until Clear empties it. Faults caught as they happen also go to standard error at once.
 */
#include "sim/core/Audit.h"

#include <cstdio>

namespace sim {

void Audit::OverRelease(const std::string& label) {
  _reports.push_back("released once too often: " + label);
  std::fprintf(stderr, "host audit: %s\n", _reports.back().c_str());
}

void Audit::UseAfterFree(const std::string& label) {
  _reports.push_back("used after its last release: " + label);
  std::fprintf(stderr, "host audit: %s\n", _reports.back().c_str());
}

// Only listed, not printed; an extra of 1 ends in "(1 reference)", 2 in "(2 references)".
void Audit::StillReferenced(const std::string& label, unsigned long extra) {
  _reports.push_back("still referenced: " + label + " (" + std::to_string(extra) +
                     (extra == 1 ? " reference)" : " references)"));
}

void Audit::Misuse(const std::string& what) {
  _reports.push_back("misuse: " + what);
  std::fprintf(stderr, "host audit: %s\n", _reports.back().c_str());
}

}  // namespace sim
