/*
 * Explains why an occurrence's pair is in the operation or out of it, and prints what that answer
 * rests on. FilterVerdict applies the folder test to the reference alone; OutReason adds the
 * operation's state, the interfaces and the removal history; PrintWhy sets both answers among the
 * attributes and navigator state. In both, an empty string means that there is nothing against the
 * pair.
 */
#include "Explain.h"

#include <ostream>
#include <utility>
#include <vector>

#include "HostState.h"
#include "PathLookup.h"
#include "QUVIPLMComponent.h"
#include "StepReport.h"
#include "editing/CopyNames.h"
#include "sim/Host.h"
#include "sim/nav/NavObject.h"
#include "sim/nav/Occurrence.h"
#include "sim/plm/Component.h"
#include "sim/plm/Operation.h"
#include "sim/plm/Plm.h"
#include "structure/ShownText.h"

namespace plmsim {

namespace {

using structure::Quoted;

const char* Flag(bool on) { return on ? "true" : "false"; }

std::string Attributes(sim::Host& host, const sim::Component& component) {
  std::vector<std::pair<std::string, std::string>> values;
  for (const auto& attribute : host.GetPlm().GetOperation().Attributes(component))
    values.emplace_back(attribute.name, std::to_string(attribute.value));
  return values.empty() ? "none" : Joined(values);
}

std::string Interfaces(sim::Component& component) {
  return component.Offers(IID_QUVIPLMComponent) ? "component interface" : "no component interface";
}

}  // namespace

// The rule of the copy command's folder test, as the library applies it
// to a reference component.
std::string FilterVerdict(const sim::Component& component) {
  using namespace copynames;
  const std::string* alias = component.Alias();
  // The second flag settles the matter: once it is set, the first is not looked at, so a component
  // with both flags and the alias kResults is still a candidate unless that alias contains
  // kWorkingArea. Here the alias need only contain the name; under the first flag it must equal
  // one of two names.
  if (component.FolderSecond()) {
    if (alias && alias->find(kWorkingArea) != std::string::npos)
      return "folder: second flag set and alias " + Quoted(*alias) + " holds " +
             Quoted(kWorkingArea);
    return "";
  }
  if (component.FolderFirst() && alias && (*alias == kSelectedObjects || *alias == kResults))
    return "folder: first flag set and alias " + Quoted(*alias);
  return "";
}

// The first reason that applies wins, so the order matters: a folder that was also removed is
// reported as a folder. A null history is allowed, but then a removed pair gets one of the later
// answers.
std::string OutReason(sim::Host& host, sim::Occurrence& occurrence, const PairHistory* history) {
  if (Held(host, occurrence)) return "";
  sim::Component& reference = occurrence.Reference();
  if (!reference.Offers(IID_QUVIPLMComponent)) return "no component interface";
  std::string verdict = FilterVerdict(reference);
  if (!verdict.empty()) return verdict;
  sim::Component* instance = occurrence.Instance();
  // The history is asked for the pair with a null instance when the instance lacks the interface,
  // the same pair that PrintWhy calls the reference's alone.
  if (instance && !instance->Offers(IID_QUVIPLMComponent)) instance = nullptr;
  if (history && history->Removed({&reference, instance})) return "removed";
  // A built occurrence below a root was walked by the expand that built it.
  if (!occurrence.Father() && !Expanded(host, occurrence)) return "not expanded yet";
  // What is left once the other causes are ruled out, not an answer read from the operation.
  return "refused by the operation";
}

// An alias equal to the id is left out: id Battery with alias Battery gives just Battery, while a
// missing alias is stated.
std::string ReferenceName(const sim::Component& reference) {
  const std::string* alias = reference.Alias();
  if (!alias) return reference.Id() + ", no alias";
  if (*alias != reference.Id()) return reference.Id() + ", alias " + Quoted(*alias);
  return reference.Id();
}

void PrintWhy(sim::Host& host, sim::Occurrence& occurrence, const PairHistory* history,
              std::ostream& out) {
  sim::Component& reference = occurrence.Reference();
  sim::Component* instance = occurrence.Instance();
  out << occurrence.Path() << '\n';
  out << "  reference   " << reference.Id() << ": "
      << (reference.Alias() ? "alias " + Quoted(*reference.Alias()) : "no alias interface")
      << ", folder flags [" << Flag(reference.FolderFirst()) << ", "
      << Flag(reference.FolderSecond()) << "], " << Interfaces(reference) << '\n';
  // Reference and instance are looked up separately, so a value set on one of them shows on its
  // own line only.
  out << "              attributes in the operation: " << Attributes(host, reference) << '\n';
  if (instance) {
    out << "  instance    " << instance->Id() << ": " << Interfaces(*instance);
    if (!instance->Offers(IID_QUVIPLMComponent)) out << " (its pair is the reference's alone)";
    out << "\n              attributes in the operation: " << Attributes(host, *instance) << '\n';
  } else {
    out << "  instance    none (a root)\n";
  }
  const std::string verdict = FilterVerdict(reference);
  out << "  filter      " << (verdict.empty() ? "a candidate" : "no candidate: " + verdict) << '\n';
  // OutReason runs the folder test again, but only for a pair that is not held; the filter line
  // above shows the verdict either way.
  const std::string reason = OutReason(host, occurrence, history);
  out << "  operation   "
      << (reason.empty() ? "holds its pair" : "does not hold its pair: " + reason) << '\n';
  // The texts come from the reference's object, which may be null, while the expanded state and
  // the redraw count are the occurrence's own.
  const sim::NavObject* object = reference.GetNavObject();
  const std::string texts = object ? Joined(object->Values()) : "";
  out << "  navigator   " << (Expanded(host, occurrence) ? "expanded" : "collapsed") << ", redrawn "
      << occurrence.Redraws() << (occurrence.Redraws() == 1 ? " time" : " times") << ", texts of "
      << reference.Id() << "'s object: " << (texts.empty() ? "none" : texts) << '\n';
  out << "  children    ";
  PrintChildren(occurrence, out, "            ");
}

}  // namespace plmsim
