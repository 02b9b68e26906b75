// The attributes of an operation: per component, in the order each was
// first set, with the parameter of each once it is handed out. Most
// components of a large operation have two attributes: those lie in the
// component's entry, nothing on the heap.
#ifndef SIM_PLM_ATTRIBUTESTORE_H
#define SIM_PLM_ATTRIBUTESTORE_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "detail/SmallVector.h"
#include "sim/core/Names.h"
#include "sim/plm/KeyedEntries.h"
#include "sim/plm/KnowledgeParm.h"

namespace sim {

class Component;
class Host;

// One attribute of one component, as the operation's host side reads it.
struct OperationAttribute {
  const std::string& name;  // the host's one copy (Names)
  KnowledgeParm* parm;
  short value;
};

// A component's attributes in the order first set, each read from where
// the operation keeps it, with its name; valid until the next attribute of
// the component is first set.
class AttributeList {
 public:
  using Attribute = OperationAttribute;
  class Iterator {
   public:
    Iterator(const StoredAttribute* at, const Names& names) : _at(at), _names(&names) {}
    Attribute operator*() const { return {_names->Text(_at->name), _at->parm, _at->value}; }
    Iterator& operator++() {
      ++_at;
      return *this;
    }
    bool operator!=(const Iterator& other) const { return _at != other._at; }
    bool operator==(const Iterator& other) const { return _at == other._at; }

   private:
    const StoredAttribute* _at;
    const Names* _names;
  };
  AttributeList(const StoredAttribute* first, std::size_t count, const Names& names)
      : _first(first), _count(count), _names(&names) {}
  Iterator begin() const { return {_first, *_names}; }
  Iterator end() const { return {_first + _count, *_names}; }
  std::size_t size() const { return _count; }
  bool empty() const { return _count == 0; }
  Attribute operator[](std::size_t index) const { return *Iterator(_first + index, *_names); }
  Attribute front() const { return (*this)[0]; }

 private:
  const StoredAttribute* _first;
  std::size_t _count;
  const Names* _names;
};

class AttributeStore {
 public:
  // Parameters are the host's objects; names are the host's.
  explicit AttributeStore(Host& host);
  AttributeStore(const AttributeStore&) = delete;
  AttributeStore& operator=(const AttributeStore&) = delete;

  void Reserve(std::size_t components) { _entries.Reserve(components); }

  AttributeList Attributes(const Component& component) const;
  // The attribute of that name (Names), or null.
  const StoredAttribute* Find(const Component& component, std::uint32_t name) const {
    const Entry* entry = _entries.Find(component);
    if (!entry || name == Names::kNoName) return nullptr;
    const std::size_t index = IndexOf(*entry, name);
    return index < entry->attributes.size() ? &entry->attributes[index] : nullptr;
  }
  // Sets the attribute's value, adding the attribute when the component has
  // none of that name; gives its index.
  std::size_t Put(const Component& component, std::uint32_t name, short value) {
    Entry& entry = _entries.Of(component, [this] { RepointAllParms(); });
    auto& attributes = entry.attributes;
    const std::size_t index = IndexOf(entry, name);
    if (index < attributes.size()) {
      attributes[index].value = value;
      return index;
    }
    // Most values are never handed out as parameters: none is made here.
    if (attributes.size() == attributes.capacity()) {
      AddMoving(entry, {nullptr, value, name});
    } else {
      attributes.push_back({nullptr, value, name});
      if (entry.byName || attributes.size() > kScannedAttributes) IndexByName(entry);
    }
    return index;
  }
  // The component's attributes where they lie, and their count: stable
  // while no attribute is added.
  StoredAttribute* Run(const Component& component, std::size_t& count) {
    Entry* entry = _entries.Find(component);
    count = entry ? entry->attributes.size() : 0;
    return entry ? entry->attributes.data() : nullptr;
  }
  // The attribute's parameter, made at its first hand-out and kept.
  KnowledgeParm& ParmOf(StoredAttribute& attribute, const Component& component) {
    return attribute.parm ? *attribute.parm : MakeParm(attribute, component);
  }

 private:
  // Up to this many attributes a component's are scanned; beyond, hashed.
  static constexpr std::size_t kScannedAttributes = 8;
  using NameIndex = std::unordered_map<std::uint32_t, std::size_t>;
  struct Entry {
    // Made a few hundred at a time: each field set once, without a zeroing
    // of the whole entry first, which an implicit constructor would cost.
    Entry() noexcept : byName(0) {}

    // In the order first set. A parameter keeps where its attribute lies:
    // whatever moves the attributes re-points it.
    host_detail::SmallVector<StoredAttribute, 2> attributes;
    std::uint32_t byName;  // 1 + its place in _byName once hashed, or 0
  };

  std::size_t IndexOf(const Entry& entry, std::uint32_t name) const {
    if (entry.byName) return HashedIndexOf(entry, name);
    const StoredAttribute* attributes = entry.attributes.data();
    const std::size_t count = entry.attributes.size();
    for (std::size_t i = 0; i < count; ++i)
      if (attributes[i].name == name) return i;
    return count;
  }
  std::size_t HashedIndexOf(const Entry& entry, std::uint32_t name) const;
  // Adds the attribute past a full room: the attributes move.
  [[gnu::cold]] void AddMoving(Entry& entry, const StoredAttribute& attribute);
  // Points each parameter at where its attribute lies now.
  static void RepointParms(Entry& entry);
  [[gnu::cold]] void RepointAllParms();
  // Hashes the attribute last added, with the others once they are many.
  [[gnu::cold]] void IndexByName(Entry& entry);
  [[gnu::noinline]] KnowledgeParm& MakeParm(StoredAttribute& attribute, const Component& component);

  Host& _host;
  KeyedEntries<Entry> _entries;
  std::vector<std::unique_ptr<NameIndex>> _byName;
  // Parameters made so far: while there are none, none is to be re-pointed.
  std::size_t _parms = 0;
};

}  // namespace sim

#endif
