// The checks of a converted structure that need all of it: ids against each
// other, references named by instances and roots, and containment cycles.
#include "structure/StructureCheck.h"

#include <algorithm>

#include "structure/ShownText.h"
#include "structure/StructureJson.h"
#include "structure/TextTable.h"

namespace structure {

namespace {

std::string ReferencePath(std::size_t r) { return "references[" + std::to_string(r) + "]"; }

std::string InstancePath(std::size_t r, std::size_t i) {
  return ReferencePath(r) + ".instances[" + std::to_string(i) + "]";
}

// Every id of the structure in one table, by the ids in the structure: the
// references' ids as their indices, the instances' after them in order.
class Ids {
 public:
  explicit Ids(const sim::ProductStructure& structure)
      : _structure(structure),
        _references(structure.references.size()),
        _table([this](std::uint32_t n) { return std::string_view(Text(n)); }, Count()) {
    _instances.reserve(Count() - _references);
    for (const sim::ReferenceDescription& reference : structure.references) {
      _firstInstance.push_back(_instances.size());
      for (const sim::InstanceDescription& instance : reference.instances)
        _instances.push_back(&instance.id);
    }
  }

  // The number that an id has, or TextTable::kAbsent after taking number.
  std::uint32_t Claim(std::uint32_t number) {
    const std::uint32_t first = _table.Insert(Text(number), number);
    return first == number ? TextTable::kAbsent : first;
  }

  static constexpr std::size_t kNoReference = static_cast<std::size_t>(-1);
  // The index of the reference of that id, or kNoReference: ids are unique
  // across references and instances once they are all claimed.
  std::size_t ReferenceIndex(const std::string& id) const {
    const std::uint32_t number = _table.Find(id);
    return number < _references ? number : kNoReference;
  }

  std::size_t References() const { return _references; }
  std::size_t Instances() const { return _instances.size(); }
  std::size_t InstancesOf(std::size_t reference) const {
    return _structure.references[reference].instances.size();
  }
  std::uint32_t InstanceNumber(std::size_t reference, std::size_t instance) const {
    return static_cast<std::uint32_t>(_references + _firstInstance[reference] + instance);
  }

  // Where a number's id is used.
  std::string Path(std::uint32_t number) const {
    if (number < _references) return ReferencePath(number) + ".id";
    const std::size_t instance = number - _references;
    const auto after = std::upper_bound(_firstInstance.begin(), _firstInstance.end(), instance) - 1;
    // A reference without instances shares its start with the next one.
    const auto reference = static_cast<std::size_t>(after - _firstInstance.begin());
    return InstancePath(reference, instance - *after) + ".id";
  }
  const std::string& Text(std::uint32_t number) const {
    return number < _references ? _structure.references[number].id
                                : *_instances[number - _references];
  }

 private:
  std::size_t Count() const {
    std::size_t count = _references;
    for (const sim::ReferenceDescription& reference : _structure.references)
      count += reference.instances.size();
    return count;
  }

  const sim::ProductStructure& _structure;
  std::size_t _references;
  std::vector<const std::string*> _instances;
  std::vector<std::size_t> _firstInstance;  // by reference
  TextTable _table;
};

bool CheckIds(Ids& ids, std::string& error) {
  auto claim = [&](std::uint32_t number) {
    const std::uint32_t first = ids.Claim(number);
    if (first == TextTable::kAbsent) return true;
    error = ids.Path(number) + ": duplicate id " + Quoted(ids.Text(number)) + ", used first at " +
            ids.Path(first);
    return false;
  };
  // In the file's order: a reference's id, then its instances'.
  for (std::size_t r = 0; r < ids.References(); ++r) {
    if (!claim(static_cast<std::uint32_t>(r))) return false;
    for (std::size_t i = 0; i < ids.InstancesOf(r); ++i)
      if (!claim(ids.InstanceNumber(r, i))) return false;
  }
  return true;
}

// What an id names, for the messages about a reference that is not one.
std::string Unknown(const sim::ProductStructure& structure, const std::string& id) {
  for (const sim::ReferenceDescription& reference : structure.references)
    for (const sim::InstanceDescription& instance : reference.instances)
      if (instance.id == id) return Quoted(id) + " is an instance, not a reference";
  return "unknown reference " + Quoted(id);
}

// The references that instances and roots name; the instances' into
// containment.
bool CheckNames(const sim::ProductStructure& structure, const Ids& ids, Containment& containment,
                std::string& error) {
  containment.of.reserve(ids.Instances());
  containment.first.reserve(structure.references.size() + 1);
  for (std::size_t r = 0; r < structure.references.size(); ++r) {
    for (std::size_t i = 0; i < structure.references[r].instances.size(); ++i) {
      const std::string& of = structure.references[r].instances[i].of;
      const std::size_t index = ids.ReferenceIndex(of);
      if (index == Ids::kNoReference) {
        error = InstancePath(r, i) + ".of: " + Unknown(structure, of);
        return false;
      }
      containment.of.push_back(static_cast<std::uint32_t>(index));
    }
    containment.first.push_back(containment.of.size());
  }
  // The root of each reference, by the reference's index.
  constexpr std::size_t kNoRoot = static_cast<std::size_t>(-1);
  std::vector<std::size_t> rootOf(structure.references.size(), kNoRoot);
  for (std::size_t k = 0; k < structure.roots.size(); ++k) {
    const std::string& reference = structure.roots[k].reference;
    auto path = [k] { return "roots[" + std::to_string(k) + "].reference"; };
    const std::size_t r = ids.ReferenceIndex(reference);
    if (r == Ids::kNoReference) {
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

}  // namespace

bool CheckContainment(const Containment& containment,
                      const std::function<std::string_view(std::size_t)>& idOf,
                      std::string& error) {
  enum class Mark : std::uint8_t { New, Open, Done };
  const std::size_t count = containment.first.size() - 1;
  std::vector<Mark> marks(count, Mark::New);
  struct Frame {
    std::size_t reference;
    std::size_t next;  // the next instance to follow, an index into of
  };
  std::vector<Frame> stack;
  for (std::size_t start = 0; start < count; ++start) {
    if (marks[start] != Mark::New) continue;
    stack.assign(1, {start, containment.first[start]});
    marks[start] = Mark::Open;
    while (!stack.empty()) {
      Frame& top = stack.back();
      if (top.next == containment.first[top.reference + 1]) {
        marks[top.reference] = Mark::Done;
        stack.pop_back();
        continue;
      }
      const std::size_t instance = top.next++;
      const std::size_t of = containment.of[instance];
      if (marks[of] == Mark::New) {
        marks[of] = Mark::Open;
        stack.push_back({of, containment.first[of]});
        continue;
      }
      if (marks[of] == Mark::Done) continue;
      // A reference on the stack: it contains itself through the frames above it.
      std::size_t from = stack.size() - 1;
      while (stack[from].reference != of) --from;
      std::vector<std::string_view> chain;
      for (std::size_t k = from; k < stack.size(); ++k) chain.push_back(idOf(stack[k].reference));
      std::string shown;
      const std::size_t kShown = 8;
      for (std::size_t k = 0; k < chain.size(); ++k) {
        if (chain.size() > kShown && k == kShown / 2) {
          shown += "... (" + std::to_string(chain.size() - kShown) + " more) -> ";
          k = chain.size() - kShown / 2;
        }
        shown += std::string(chain[k]) + " -> ";
      }
      error = InstancePath(top.reference, instance - containment.first[top.reference]) +
              ".of: reference " + Quoted(chain.front()) +
              " contains itself: " + Escaped(shown + std::string(chain.front()));
      return false;
    }
  }
  return true;
}

bool CheckStructure(const sim::ProductStructure& structure, std::string& error) {
  Ids ids(structure);
  Containment containment;
  return CheckIds(ids, error) && CheckNames(structure, ids, containment, error) &&
         CheckContainment(
             containment,
             [&](std::size_t r) { return std::string_view(structure.references[r].id); }, error);
}

}  // namespace structure
