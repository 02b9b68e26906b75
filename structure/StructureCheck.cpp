// The checks of a converted structure that need all of it: ids against each
// other, references named by instances and roots, and containment cycles.
#include <functional>
#include <vector>

#include "structure/ShownText.h"
#include "structure/StructureJson.h"

namespace structure {

namespace {

std::string ReferencePath(std::size_t r) { return "references[" + std::to_string(r) + "]"; }

std::string InstancePath(std::size_t r, std::size_t i) {
  return ReferencePath(r) + ".instances[" + std::to_string(i) + "]";
}

// Where an id is used: a reference's own (no instance) or an instance's.
struct IdUse {
  std::size_t reference;
  std::size_t instance;
};
constexpr std::size_t kOwnId = static_cast<std::size_t>(-1);

std::string IdPath(const IdUse& use) {
  return (use.instance == kOwnId ? ReferencePath(use.reference)
                                 : InstancePath(use.reference, use.instance)) +
         ".id";
}

// Every id of the structure and where it is used, in one open table by the
// ids in the structure, which outlives it: the 200,000 ids of a large file
// make no block each.
class IdTable {
 public:
  explicit IdTable(std::size_t count) {
    std::size_t size = 16;
    while (size < 2 * count) size <<= 1;
    _slots.resize(size);
  }
  // Where the id is used already, or null after taking this use for it.
  const IdUse* Claim(const std::string& id, IdUse use) {
    Slot& slot = _slots[IndexOf(id)];
    if (slot.id) return &slot.use;
    slot = {&id, use};
    return nullptr;
  }
  const IdUse* Find(const std::string& id) const {
    const Slot& slot = _slots[IndexOf(id)];
    return slot.id ? &slot.use : nullptr;
  }

 private:
  struct Slot {
    const std::string* id = nullptr;  // null while free
    IdUse use{0, 0};
  };
  // The id's slot, or the free one where it would go; the table is at most
  // half full.
  std::size_t IndexOf(const std::string& id) const {
    const std::size_t mask = _slots.size() - 1;
    for (std::size_t i = std::hash<std::string>()(id) & mask;; i = (i + 1) & mask)
      if (!_slots[i].id || *_slots[i].id == id) return i;
  }
  std::vector<Slot> _slots;
};

std::size_t IdCount(const sim::ProductStructure& structure) {
  std::size_t count = structure.references.size();
  for (const sim::ReferenceSpec& reference : structure.references)
    count += reference.instances.size();
  return count;
}

bool CheckIds(const sim::ProductStructure& structure, IdTable& ids, std::string& error) {
  auto claim = [&](const std::string& id, IdUse use) {
    const IdUse* first = ids.Claim(id, use);
    if (!first) return true;
    error = IdPath(use) + ": duplicate id " + Quoted(id) + ", used first at " + IdPath(*first);
    return false;
  };
  for (std::size_t r = 0; r < structure.references.size(); ++r) {
    const sim::ReferenceSpec& reference = structure.references[r];
    if (!claim(reference.id, {r, kOwnId})) return false;
    for (std::size_t i = 0; i < reference.instances.size(); ++i)
      if (!claim(reference.instances[i].id, {r, i})) return false;
  }
  return true;
}

constexpr std::size_t kNoReference = static_cast<std::size_t>(-1);

// The index of the reference of that id, or kNoReference: ids are unique
// across references and instances once CheckIds has passed.
std::size_t ReferenceIndex(const IdTable& ids, const std::string& id) {
  const IdUse* use = ids.Find(id);
  return !use || use->instance != kOwnId ? kNoReference : use->reference;
}

// What an id names, for the messages about a reference that is not one.
std::string Unknown(const sim::ProductStructure& structure, const std::string& id) {
  for (const sim::ReferenceSpec& reference : structure.references)
    for (const sim::InstanceSpec& instance : reference.instances)
      if (instance.id == id) return Quoted(id) + " is an instance, not a reference";
  return "unknown reference " + Quoted(id);
}

bool CheckNames(const sim::ProductStructure& structure, const IdTable& ids, std::string& error) {
  for (std::size_t r = 0; r < structure.references.size(); ++r)
    for (std::size_t i = 0; i < structure.references[r].instances.size(); ++i) {
      const std::string& of = structure.references[r].instances[i].of;
      if (ReferenceIndex(ids, of) == kNoReference) {
        error = InstancePath(r, i) + ".of: " + Unknown(structure, of);
        return false;
      }
    }
  // The root of each reference, by the reference's index.
  constexpr std::size_t kNoRoot = static_cast<std::size_t>(-1);
  std::vector<std::size_t> rootOf(structure.references.size(), kNoRoot);
  for (std::size_t k = 0; k < structure.roots.size(); ++k) {
    const std::string& reference = structure.roots[k].reference;
    auto path = [k] { return "roots[" + std::to_string(k) + "].reference"; };
    const std::size_t r = ReferenceIndex(ids, reference);
    if (r == kNoReference) {
      error = path() + ": " + Unknown(structure, reference);
      return false;
    }
    if (rootOf[r] != kNoRoot) {
      error = path() + ": " + Quoted(reference) + " is the root of roots[" +
              std::to_string(rootOf[r]) +
              "] already; paths start with the root's reference, so it can be one root only";
      return false;
    }
    rootOf[r] = k;
  }
  return true;
}

// Depth first over the containment graph without recursion, so that a long
// chain of references costs no stack.
bool CheckCycles(const sim::ProductStructure& structure, const IdTable& ids, std::string& error) {
  enum class Mark { New, Open, Done };
  const std::size_t count = structure.references.size();
  std::vector<Mark> marks(count, Mark::New);
  struct Frame {
    std::size_t reference;
    std::size_t next;  // the next instance to follow
  };
  for (std::size_t start = 0; start < count; ++start) {
    if (marks[start] != Mark::New) continue;
    std::vector<Frame> stack{{start, 0}};
    marks[start] = Mark::Open;
    while (!stack.empty()) {
      Frame& top = stack.back();
      const sim::ReferenceSpec& reference = structure.references[top.reference];
      if (top.next == reference.instances.size()) {
        marks[top.reference] = Mark::Done;
        stack.pop_back();
        continue;
      }
      const std::size_t instance = top.next++;
      const std::size_t of = ReferenceIndex(ids, reference.instances[instance].of);
      if (marks[of] == Mark::New) {
        marks[of] = Mark::Open;
        stack.push_back({of, 0});
        continue;
      }
      if (marks[of] == Mark::Done) continue;
      // A reference on the stack: it contains itself through the frames above it.
      std::size_t from = stack.size() - 1;
      while (stack[from].reference != of) --from;
      std::vector<std::string> chain;
      for (std::size_t k = from; k < stack.size(); ++k)
        chain.push_back(structure.references[stack[k].reference].id);
      std::string shown;
      const std::size_t kShown = 8;
      for (std::size_t k = 0; k < chain.size(); ++k) {
        if (chain.size() > kShown && k == kShown / 2) {
          shown += "... (" + std::to_string(chain.size() - kShown) + " more) -> ";
          k = chain.size() - kShown / 2;
        }
        shown += chain[k] + " -> ";
      }
      error = InstancePath(top.reference, instance) + ".of: reference " + Quoted(chain.front()) +
              " contains itself: " + Escaped(shown + chain.front());
      return false;
    }
  }
  return true;
}

}  // namespace

bool CheckStructure(const sim::ProductStructure& structure, std::string& error) {
  IdTable ids(IdCount(structure));
  return CheckIds(structure, ids, error) && CheckNames(structure, ids, error) &&
         CheckCycles(structure, ids, error);
}

}  // namespace structure
