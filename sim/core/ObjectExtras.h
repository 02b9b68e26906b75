// What few host objects have: the chain of their kept ties and a test's
// switches. Kept beside the objects, by object, in the host's core, so that
// the million objects that have none are a word the smaller for it; an
// object tells by a flag of its own whether it has them, and asks for them
// only then.
#ifndef SIM_CORE_OBJECTEXTRAS_H
#define SIM_CORE_OBJECTEXTRAS_H

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "QUVBaseUnknown.h"
#include "sim/core/BlockPool.h"
#include "sim/core/CastFault.h"
#include "sim/core/Interfaces.h"

namespace sim {

class HostObject;

// A kept tie in an object's chain, newest first: an object has a handful.
// In the host's arena for a kept object, in the block pool for one made
// for a caller; the ties themselves are the pool's, each deleted with its
// object.
struct KeptTieEntry {
  static void* operator new(std::size_t size) { return BlockPool::Take(size); }
  static void operator delete(void* block, std::size_t size) { BlockPool::Give(block, size); }

  Place place;
  QUVBaseUnknown* tie;
  KeptTieEntry* next;
};
static_assert(alignof(KeptTieEntry) <= BlockPool::kAlignment, "the block pool aligns to 16 bytes");

struct ObjectExtras {
  KeptTieEntry* ties = nullptr;
  bool switched = false;       // a test's switch was set
  std::uint32_t withheld = 0;  // a bit per place
  unsigned nullCalls = 0;
  std::vector<CastFaultEntry> castFaults;
};

// The extras of the objects that have them. Their places stay while others
// come and go (the table's nodes do not move).
class ObjectExtrasTable {
 public:
  ObjectExtras& Of(const HostObject* object) { return _byObject[object]; }
  // The object's, which it has.
  ObjectExtras& Existing(const HostObject* object) { return _byObject.find(object)->second; }
  void Erase(const HostObject* object) { _byObject.erase(object); }

 private:
  std::unordered_map<const HostObject*, ObjectExtras> _byObject;
};

}  // namespace sim

#endif
