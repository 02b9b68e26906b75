/*
 * Offers candidates for the word at the cursor: the text before it is cut into finished words, and
 * their count and the first of them choose the source of the candidates, be it command names, the
 * occurrence tree, component ids or attribute names. Every source filters through Add, so the
 * results start with what was typed. A command or position that takes nothing known gives an empty
 * list.
 */
#include "Completion.h"

#include <sstream>

#include "HostState.h"
#include "Interpreter.h"
#include "sim/Host.h"
#include "sim/nav/Navigator.h"
#include "sim/nav/Occurrence.h"
#include "sim/plm/Component.h"
#include "sim/plm/Plm.h"

namespace plmsim {

namespace {

// A text shorter than the prefix compares unequal; an empty prefix matches every text, so an empty
// word lists all candidates.
bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

void Add(std::vector<std::string>& words, const std::string& candidate, const std::string& word) {
  if (StartsWith(candidate, word)) words.push_back(candidate);
}

// Splits the word at its last '/': "CargoBike/Fr" looks among the children of CargoBike and gives
// back whole paths such as "CargoBike/FrontWheel.1". A father that is not found gives no
// candidates.
Completions Paths(sim::Host& host, const std::string& word) {
  Completions completions;
  std::vector<sim::Occurrence*> places;
  const std::size_t slash = word.rfind('/');
  std::string prefix;
  if (slash == std::string::npos) {
    places = host.GetNavigator().Roots();
  } else {
    prefix = word.substr(0, slash + 1);
    sim::Occurrence* father = host.Find(word.substr(0, slash));
    if (father) places.assign(father->Children().begin(), father->Children().end());
  }
  sim::Occurrence* last = nullptr;
  for (sim::Occurrence* place : places) {
    const std::string id = place->Instance() ? place->Instance()->Id() : place->Reference().Id();
    const std::size_t before = completions.words.size();
    Add(completions.words, prefix + id, word);
    if (completions.words.size() > before) last = place;
  }
  // last is null until a word is added, so the size test has to come before it is dereferenced.
  completions.pathGoesOn =
      completions.words.size() == 1 && last->Built() && !last->Children().empty();
  return completions;
}

}  // namespace

Completions Complete(sim::Host& host, const std::string& before, const std::string& word) {
  std::istringstream stream(before);
  std::vector<std::string> words;
  for (std::string typed; stream >> typed;) words.push_back(typed);
  Completions completions;
  if (words.empty() || words[0] == "help") {
    if (words.size() <= 1)
      for (const std::string& name : Interpreter::CommandNames())
        Add(completions.words, name, word);
    return completions;
  }
  const std::string& command = words[0];
  if (command == "expand" || command == "collapse" || command == "remove" || command == "why" ||
      command == "children") {
    // Only remove takes several paths; the others complete nothing after their first.
    if (command == "remove" || words.size() == 1) return Paths(host, word);
  } else if (command == "set" && words.size() == 1) {
    for (const sim::Component* component : host.GetPlm().Components())
      Add(completions.words, component->Id(), word);
  } else if (command == "set" && words.size() == 2) {
    for (const std::string& name : KnownAttributes(host)) Add(completions.words, name, word);
  } else if (command == "journal" && words.size() == 1) {
    for (const char* what : {"on", "off", "show", "clear"}) Add(completions.words, what, word);
  }
  return completions;
}

}  // namespace plmsim
