// The whole state as JSON: the operation, the navigator objects with their
// occurrences, and the compass refreshes. Members keep the host's order.
#include <nlohmann/json.hpp>

#include "HostState.h"
#include "Printers.h"
#include "sim/Host.h"
#include "sim/nav/NavObject.h"
#include "sim/nav/Navigator.h"
#include "sim/nav/Occurrence.h"
#include "sim/plm/Component.h"
#include "sim/plm/Operation.h"
#include "sim/plm/Plm.h"

namespace plmsim {

namespace {

using Json = nlohmann::ordered_json;

// Keeps the pairs in the operation's order, with null for a pair without instance. Components that
// have no attribute are left out instead of being shown with an empty object.
Json OperationJson(sim::Plm& plm) {
  const sim::Operation& operation = plm.GetOperation();
  Json pairs = Json::array();
  // Each inner brace is a name and its value, from which nlohmann::json makes an object. Both arms
  // of the choice are wrapped in Json because they need one common type.
  for (const sim::Operation::Pair& pair : operation.Pairs())
    pairs.push_back({{"reference", pair.reference->Id()},
                     {"instance", pair.instance ? Json(pair.instance->Id()) : Json(nullptr)}});
  Json attributes = Json::object();
  for (const sim::Component* component : plm.Components()) {
    const auto& list = operation.Attributes(*component);
    if (list.empty()) continue;
    Json values = Json::object();
    for (const sim::Operation::Attribute& attribute : list)
      values[attribute.name] = attribute.value;
    attributes[component->Id()] = std::move(values);
  }
  return {{"pairs", std::move(pairs)},
          {"attributes", std::move(attributes)},
          {"updates", operation.Updates()}};
}

// Groups occurrences under the reference whose navigator object they share: a reference used in
// two places has one set of values and two entries in its list.
Json NavigatorJson(sim::Host& host) {
  Json navigator = Json::object();
  for (sim::NavObject* object : host.GetNavigator().Objects()) {
    Json values = Json::object();
    // These values are texts, while the operation's are numbers: a status of 2 is written as "2"
    // here and as 2 there.
    for (const auto& value : object->Values()) values[value.first] = value.second;
    Json occurrences = Json::array();
    for (sim::Occurrence* occurrence : object->Occurrences())
      occurrences.push_back({{"path", occurrence->Path()},
                             {"expanded", Expanded(host, *occurrence)},
                             {"redraws", occurrence->Redraws()}});
    navigator[object->Reference().Id()] = {{"values", std::move(values)},
                                           {"occurrences", std::move(occurrences)}};
  }
  return navigator;
}

}  // namespace

void PrintDump(sim::Host& host, std::ostream& out) {
  // Built in full before anything is written to the stream.
  const Json dump = {{"operation", OperationJson(host.GetPlm())},
                     {"navigator", NavigatorJson(host)},
                     {"compassRefreshes", host.GetPlm().CompassRefreshes()}};
  // Names typed in commands may be any bytes: replace what is no UTF-8.
  out << dump.dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
}

}  // namespace plmsim
