/*
 * Turns the host's window, operation and components into the yes-or-no answers, name lists and
 * texts that the printers put on a line. The functions keep nothing between calls, so a result
 * describes the state at the moment of the call and no order of calls is needed.
 */
#include "HostState.h"

#include <algorithm>

#include "Explain.h"
#include "QUVIPLMComponent.h"
#include "editing/CopyNames.h"
#include "sim/Host.h"
#include "sim/frame/Frame.h"
#include "sim/nav/Occurrence.h"
#include "sim/plm/Component.h"
#include "sim/plm/Operation.h"
#include "sim/plm/Plm.h"

namespace plmsim {

bool Expanded(sim::Host& host, sim::Occurrence& occurrence) {
  // Without a view nothing counts as expanded, so the answer is false and not an error.
  const sim::TreeView* view = host.GetFrame().CopyWindow().View();
  return view && view->Expanded(&occurrence);
}

bool Held(sim::Host& host, const sim::Occurrence& occurrence) {
  sim::Component* instance = occurrence.Instance();
  if (instance && !instance->Offers(IID_QUVIPLMComponent)) instance = nullptr;
  return host.GetPlm().GetOperation().Holds(&occurrence.Reference(), instance);
}

std::vector<std::string> KnownAttributes(sim::Host& host) {
  // The two fixed names must stay at indexes 0 and 1, since the loop compares with them to avoid
  // listing either twice.
  std::vector<std::string> names{copynames::kIsViewToBeUpdated, copynames::kDuplicationStatus};
  // The operation's own list of held names: no walk over every component.
  for (const std::string* name : host.GetPlm().GetOperation().HeldNames())
    if (*name != names[0] && *name != names[1]) names.push_back(*name);
  return names;
}

std::string OccurrenceName(const sim::Occurrence& occurrence) {
  const sim::Component& reference = occurrence.Reference();
  const std::string name = ReferenceName(reference);
  if (!occurrence.Instance()) return name == reference.Id() ? name : "(" + name + ")";
  return occurrence.Instance()->Id() + " (" + name + ")";
}

std::string Joined(const std::vector<std::pair<std::string, std::string>>& values) {
  std::string text;
  for (const auto& value : values) {
    if (!text.empty()) text += ' ';
    text += value.first + "=" + value.second;
  }
  return text;
}

}  // namespace plmsim
