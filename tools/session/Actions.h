// What the acting commands do: the user's actions in the copy command. By
// default the host does them (HostActions); a front end with widgets plays
// them through its widgets, which end in the same host calls.
#ifndef PLMCOPY_SESSION_ACTIONS_H
#define PLMCOPY_SESSION_ACTIONS_H

#include <string>
#include <vector>

namespace sim {
class Host;
}

namespace plmsim {

// Every path names a built occurrence and every component exists: the
// interpreter checks them first.
class Actions {
 public:
  virtual ~Actions() = default;
  virtual void Expand(const std::string& path) = 0;
  virtual void Collapse(const std::string& path) = 0;
  virtual void Remove(const std::vector<std::string>& paths) = 0;
  virtual void Set(const std::string& componentId, const std::string& name, short value) = 0;
};

class HostActions final : public Actions {
 public:
  explicit HostActions(sim::Host& host) : _host(host) {}
  void Expand(const std::string& path) override;
  void Collapse(const std::string& path) override;
  void Remove(const std::vector<std::string>& paths) override;
  void Set(const std::string& componentId, const std::string& name, short value) override;

 private:
  sim::Host& _host;
};

}  // namespace plmsim

#endif
