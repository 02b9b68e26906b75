// Reports of reference counting faults: each names the object concerned.
#ifndef SIM_CORE_AUDIT_H
#define SIM_CORE_AUDIT_H

#include <string>
#include <vector>

namespace sim {

class Audit {
 public:
  // A release once too often, reported at once on standard error too.
  void OverRelease(const std::string& label);
  // A call on an object that its last release freed, reported at once.
  void UseAfterFree(const std::string& label);
  // An object still referenced by others than the host.
  void StillReferenced(const std::string& label, unsigned long extra);
  // Any other misuse of the host that a test must not survive, such as a
  // callback on a publisher that is gone.
  void Misuse(const std::string& what);

  const std::vector<std::string>& Reports() const { return _reports; }
  bool Clean() const { return _reports.empty(); }
  void Clear() { _reports.clear(); }

 private:
  std::vector<std::string> _reports;
};

}  // namespace sim

#endif
