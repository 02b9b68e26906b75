/*
 * Forwards each user action unchanged to the borrowed host, adding no check or state of its own,
 * so callers must resolve the arguments first.
 */
#include "Actions.h"

#include "sim/Host.h"

namespace plmsim {

void HostActions::Expand(const std::string& path) { _host.Expand(path); }

void HostActions::Collapse(const std::string& path) { _host.Collapse(path); }

void HostActions::Remove(const std::vector<std::string>& paths) { _host.Remove(paths); }

void HostActions::Set(const std::string& componentId, const std::string& name, short value) {
  _host.SetAttribute(componentId, name, value);
}

}  // namespace plmsim
