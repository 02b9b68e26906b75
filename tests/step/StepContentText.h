// A STEP file's content as text, one line a definition and one a usage, for
// comparisons whose failure shows what differs:
//
//   #12 id="bolt" name="Bolt" shape documents="bolt.stp"
//   usage id="1" name="bolt_1" #10 -> #12
#ifndef TESTS_STEP_STEPCONTENTTEXT_H
#define TESTS_STEP_STEPCONTENTTEXT_H

#include <string>

#include "structure/StepModel.h"

namespace plmtest {

inline std::string StepContentText(const structure::StepFileContent& content) {
  std::string text;
  auto label = [&](std::size_t definition) {
    return definition < content.definitions.size() ? content.definitions[definition].label
                                                   : "(none)";
  };
  for (const structure::StepDefinition& d : content.definitions) {
    text += d.label + " id=\"" + d.productId + "\" name=\"" + d.productName + "\"" +
            (d.hasShape ? " shape" : "");
    for (const std::string& file : d.documentFiles) text += " document=\"" + file + "\"";
    text += "\n";
  }
  for (const structure::StepUsage& u : content.usages)
    text += "usage id=\"" + u.id + "\" name=\"" + u.name + "\" " + label(u.relating) + " -> " +
            label(u.related) + "\n";
  return text;
}

}  // namespace plmtest

#endif
