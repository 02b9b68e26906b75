// Small STEP files of product structure only, for the tests of the STEP
// loading: the header and contexts, products, instances and the document
// references of distributed assemblies.
//
//   const std::string text = StepText(StepProduct(1, "top") + StepProduct(2, "bolt") +
//                                     StepUsage(30, 1, 2, "bolt_1") +
//                                     StepDocument(40, 2, "bolt.stp"));
#ifndef TESTS_TOOL_STEPFILES_H
#define TESTS_TOOL_STEPFILES_H

#include <string>

namespace tooltest {

// The file: header, contexts #1 to #3, then the entities given.
std::string StepText(const std::string& entities);

// A product with its formation and definition, #N0 to #N2; the definition
// is #N2.
std::string StepProduct(int n, const std::string& id, const std::string& name = std::string());

// A next assembly usage occurrence #number of product definition #related2
// in #relating2.
std::string StepUsage(int number, int relating, int related, const std::string& name);

// A document file of that name assigned to product definition #of2, in
// #number to #number+2.
std::string StepDocument(int number, int of, const std::string& fileName);

}  // namespace tooltest

#endif
