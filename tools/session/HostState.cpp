/*
 * Answers the questions about the host that the printers, the explanations and completion share,
 * so that they agree on what is expanded, held or known and on how things are named. The answers
 * are worked out afresh on each call and nothing is cached here.
 */
#include "HostState.h"

#include <algorithm>

#include "Explain.h"
#include "QUVIPLMComponent.h"
#include "sim/Host.h"
#include "sim/frame/Frame.h"
#include "sim/nav/Occurrence.h"
#include "sim/plm/Component.h"
#include "sim/plm/Operation.h"
#include "sim/plm/Plm.h"

namespace plmsim {

bool Expanded(sim::Host& host, sim::Occurrence& occurrence) {
  // Without a tree view in the copy window, every occurrence counts as collapsed.
  const sim::TreeView* view = host.GetFrame().CopyWindow().View();
  return view && view->Expanded(&occurrence);
}

bool Held(sim::Host& host, const sim::Occurrence& occurrence) {
  sim::Component* instance = occurrence.Instance();
  if (instance && !instance->Offers(IID_QUVIPLMComponent)) instance = nullptr;
  return host.GetPlm().GetOperation().Holds(&occurrence.Reference(), instance);
}

std::vector<std::string> KnownAttributes(sim::Host& host) {
  // The search through the list keeps the order in which names are first met, with the two fixed
  // ones in front even when no component holds them.
  std::vector<std::string> names{"isViewToBeUpdated", "duplicationStatus"};
  sim::Plm& plm = host.GetPlm();
  for (const sim::Component* component : plm.Components())
    for (const auto& attribute : plm.GetOperation().Attributes(*component))
      if (std::find(names.begin(), names.end(), attribute.name) == names.end())
        names.push_back(attribute.name);
  return names;
}

std::string OccurrenceName(const sim::Occurrence& occurrence) {
  const sim::Component& reference = occurrence.Reference();
  const std::string name = ReferenceName(reference);
  // A root whose alias equals its id is plain "Wheel"; one without alias becomes "(Wheel, no
  // alias)".
  if (!occurrence.Instance()) return name == reference.Id() ? name : "(" + name + ")";
  return occurrence.Instance()->Id() + " (" + name + ")";
}

std::string Joined(const std::vector<std::pair<std::string, std::string>>& values) {
  std::string text;
  for (const auto& value : values) {
    // The blank goes before each pair but the first, so an empty list gives an empty text, which
    // callers show as "none".
    if (!text.empty()) text += ' ';
    text += value.first + "=" + value.second;
  }
  return text;
}

}  // namespace plmsim
