// What completes the word being typed at the cursor: command names, paths
// of built occurrences, component ids and attribute names, by the place of
// the word in its command.
#ifndef PLMCOPY_SESSION_COMPLETION_H
#define PLMCOPY_SESSION_COMPLETION_H

#include <string>
#include <vector>

namespace sim {
class Host;
}

namespace plmsim {

struct Completions {
  std::vector<std::string> words;  // each starts with the word typed
  // A path that goes on below the one completion: follow it with '/'
  // instead of a space.
  bool pathGoesOn = false;
};

// before: the line up to the start of the word.
Completions Complete(sim::Host& host, const std::string& before, const std::string& word);

}  // namespace plmsim

#endif
