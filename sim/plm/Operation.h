// The PLM copy operation of the substitute host: the component pairs it
// holds, in the order they were added, and per component its attributes in
// the order they were first set. It is also the publisher of the
// operation's modification events.
#ifndef SIM_PLM_OPERATION_H
#define SIM_PLM_OPERATION_H

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "QUVIPLMOperation.h"
#include "QUVIRuxParm.h"
#include "QUVListValQUVIRuxParm_var.h"
#include "QUVString.h"
#include "detail/SmallVector.h"
#include "sim/core/InPlaceTie.h"
#include "sim/core/Names.h"
#include "sim/core/Object.h"
#include "sim/plm/Component.h"

namespace sim {

class KnowledgeParm;
class Operation;

// One attribute of one component as the operation keeps it: two words, as
// a large operation keeps two for every component.
struct StoredAttribute {
  KnowledgeParm* parm;  // null until the value is first handed out as one
  short value;
  std::uint32_t name;  // its number among the host's names (Names)
};

// One attribute of one component, as the operation's host side reads it
// (Operation::Attribute).
struct OperationAttribute {
  const std::string& name;  // the host's one copy (Names)
  KnowledgeParm* parm;
  short value;
};

// The parameter's QUVIRuxParm, on an InPlaceTie or a Tie.
template <class Base>
class ParmTie final : public Base {
 public:
  using Base::Base;
  QUVUnicodeString ValueAsString() override;
};

// A knowledge parameter: the current value of one attribute of one component.
// The operation keeps the value; the parameter, made when it is first handed
// out, reads it there.
class KnowledgeParm final : public Object<QUVBaseUnknown, KnowledgeParm> {
 public:
  // QUVIRuxParm in place: a parameter is made to be handed out as one.
  static const InterfaceList kInterfaces;

  // The parameter of the component's attribute, labelled
  // "Parm(component.name)" when asked.
  KnowledgeParm(HostCore& core, const StoredAttribute& attribute, const Component& component)
      : Object(core), _attribute(&attribute), _component(&component) {}
  std::string Label() const override;
  short Value() const { return _attribute->value; }
  // The operation moved the attribute into a longer run.
  void Moved(const StoredAttribute& attribute) { _attribute = &attribute; }

 private:
  // Two words: a large operation hands out a parameter per attribute.
  const StoredAttribute* _attribute;
  const Component* _component;
  ParmTie<InPlaceTie<QUVIRuxParm, KnowledgeParm>> _tie{*this};
};

class Operation final : public Object<QUVBaseUnknown, Operation> {
 public:
  // QUVIPLMOperation.
  static const InterfaceList kInterfaces;

  struct Pair {
    Component* reference;
    Component* instance;  // null when none
  };
  using Attribute = OperationAttribute;
  // A component's attributes in the order first set, each read from where
  // the operation keeps it, with its name.
  class AttributeList {
   public:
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
    // Where the operation keeps the attribute at that index.
    const StoredAttribute& Stored(std::size_t index) const { return _first[index]; }

   private:
    const StoredAttribute* _first;
    std::size_t _count;
    const Names* _names;
  };

  explicit Operation(HostCore& core, std::string label = "Operation")
      : Object(core), _label(std::move(label)) {}
  std::string Label() const override { return _label; }

  // Host side.
  // Room for the entries of that many components in all: the structure's
  // loading knows them, and the entries then never move.
  void Reserve(std::size_t components) { _entries.reserve(components); }
  std::vector<Pair> Pairs() const;
  bool Holds(const Component* reference, const Component* instance) const;
  std::size_t PairCount() const { return _livePairs; }
  // The attributes of the component, empty when it has none; valid until
  // the next attribute of the component is first set.
  AttributeList Attributes(const Component& component) const;
  // The value of the attribute, or false when the component has none.
  bool Value(const Component& component, const std::string& name, short& value) const;
  // Sets the attribute as the operation itself would, and gives its parameter.
  KnowledgeParm& Set(Component& component, const std::string& name, short value);
  // The parameter of the component's attribute at that index, made at its
  // first hand-out and kept from then on, as GetAttributes hands it out.
  KnowledgeParm& Parm(const Component& component, std::size_t index);
  // The attribute names that some component holds, in the order each was
  // first set on one; attributes stay when pairs go.
  const std::vector<const std::string*>& HeldNames() const { return _heldNames; }
  // Whether some component holds an attribute of that name, in one lookup.
  bool AnyHolds(const std::string& name) const;
  int Updates() const { return _updates; }
  // Faults: AddComponent refuses (E_FAIL) every new pair of the reference;
  // GetAttributes gives the component one value fewer than names.
  void Refuse(const Component& reference, bool on = true);
  void ShortenValues(const Component& component, bool on = true);
  // AddComponent refuses (E_FAIL) that one pair only, the others of its
  // reference being taken.
  void RefusePair(const Component& reference, const Component* instance, bool on = true);
  // GetAttributes gives the component one value more than names, or its
  // values in the reverse order of the names.
  void LengthenValues(const Component& component, bool on = true);
  void MisalignValues(const Component& component, bool on = true);

  // Calls inside which the operation publishes a modification event of what
  // the call changed, before it returns, as a real operation may while a
  // handler of the library is under way: SetAttributeValue reports its one
  // value, Update every value set through SetAttributeValue since the last
  // Update. Events published this way are counted.
  enum Reentry : unsigned { InsideSetAttributeValue = 1, InsideUpdate = 2 };
  void PublishInside(unsigned calls) { _reentry = calls; }
  int NestedPublications() const { return _nestedPublications; }

  // QUVIPLMOperation
  HRESULT AddComponent(QUVIPLMComponent* reference, QUVIPLMComponent* instance);
  HRESULT RemoveComponent(QUVIPLMComponent* reference, QUVIPLMComponent* instance);
  HRESULT GetComponents(QUVListPtrQUVIPLMComponent& references,
                        QUVListPtrQUVIPLMComponent& instances, int filter);
  HRESULT SetAttributeValue(QUVIPLMComponent* component, const QUVString& name, short value);
  HRESULT GetAttributeValue(QUVIPLMComponent* component, const QUVString& name, short& value);
  HRESULT Update();
  HRESULT GetAttributes(const QUVPLMID& plmid, QUVListValQUVString& names,
                        QUVListValQUVIRuxParm_var& values);

 private:
  bool RefusesPair(const Component* reference, const Component* instance) const;
  // The re-entrant publications of SetAttributeValue and Update.
  void AfterSetAttributeValue(Component& component, const char* name, short value);
  void AfterUpdate();

  // The attribute of that name, or null; names are compared by number.
  const StoredAttribute* Find(const Component& component, std::string_view name) const;
  const StoredAttribute* FindByString(const Component& component, const QUVString& name) const;
  struct Entry;
  const StoredAttribute* FindNumbered(const Entry* entry, std::uint32_t number) const;
  std::size_t IndexOf(const Entry& entry, std::uint32_t name) const;
  struct Overflow;
  static std::size_t HashedIndexOf(const Entry& entry,
                                   const std::unordered_map<std::uint32_t, std::size_t>& byName,
                                   std::uint32_t name);
  // Adds the name to those held, unless it is there.
  void Hold(const std::string& name);
  // The attribute's parameter, made at its first hand-out.
  KnowledgeParm& ParmOf(StoredAttribute& attribute, const Component& component) {
    return attribute.parm ? *attribute.parm : MakeParm(attribute, component);
  }
  [[gnu::noinline]] KnowledgeParm& MakeParm(StoredAttribute& attribute, const Component& component);
  // Hands out one reference on the parameter, as GetAttributes lists it;
  // copied, as a handle made and appended, while references are journaled.
  [[gnu::flatten]] static void AppendParm(QUVListValQUVIRuxParm_var& values, KnowledgeParm& parm,
                                          bool copied);
  [[gnu::cold, gnu::noinline]] static void AppendParmCopied(QUVListValQUVIRuxParm_var& values,
                                                            KnowledgeParm& parm);
  // Sets the value of the held name; gives the attribute's index.
  struct HeldName;
  [[gnu::always_inline]] inline std::size_t Put(Component& component, const HeldName& held,
                                                short value);
  // Adds the attribute past a full room: the attributes move.
  [[gnu::cold]] void AddMoving(Entry& entry, const StoredAttribute& attribute);
  // Points each parameter of the entry's attributes at where its attribute
  // lies now, after the attributes moved.
  static void RepointParms(Entry& entry);
  // Hashes the attribute last added, with the others once they are many.
  [[gnu::cold]] void IndexByName(Entry& entry);
  // The name's number of a text that Put is given, the name held: the
  // library gives the same two texts, from the same strings, at every
  // call, and a pointer, a length and a comparison of the text tell them
  // apart before any lookup by name or among the held names. The string
  // that last gave the text is known too, with the count of the host's
  // text changes then: while the count stays, that string is the same
  // text, told by its address alone.
  struct HeldName {
    const char* text;
    std::size_t size;
    const std::string* interned;
    std::uint32_t name;
    const QUVString* string;
    std::uint64_t textChanges;
  };
  [[gnu::always_inline]] inline HeldName& HeldNameOf(std::string_view name);
  [[gnu::always_inline]] inline const HeldName& HeldNameOf(const QUVString& name);
  // The held name that the string gave last, while no text has changed
  // since; or null.
  [[gnu::always_inline]] inline const HeldName* HeldNameAt(const QUVString& name) const;
  [[gnu::noinline]] const HeldName& HeldNameAnew(const QUVString& name);
  [[gnu::cold]] HeldName& RememberName(std::string_view name);
  // The journal lines and re-entrant publications of the calls, out of the
  // way of the calls themselves.
  [[gnu::cold]] void AfterSet(QUVIPLMComponent* component, Component* target, const QUVString& name,
                              short value);
  [[gnu::cold]] void NotePairCall(const char* call, QUVIPLMComponent* reference,
                                  QUVIPLMComponent* instance, HRESULT status);

  // A pair of the operation, by its instance, and its slot in _pairs.
  struct PairRef {
    const Component* instance;
    std::uint32_t slot;
  };
  // What few components need: the attributes by name, once there are too
  // many to scan; the pairs of a reference beyond its first, scanned while
  // few, hashed once there are many (k instances of one part give k pairs
  // of one reference), the first then hashed too.
  struct Overflow {
    using NameIndex = std::unordered_map<std::uint32_t, std::size_t>;
    std::unique_ptr<NameIndex> byName;
    std::vector<PairRef> pairs;
    std::unique_ptr<std::unordered_map<const Component*, std::uint32_t>> pairIndex;
  };
  // What the operation keeps of one component, found by the component's
  // dense key: no hashing at the calls that the library makes per node.
  // Most components of a large operation have two attributes and are the
  // reference of one pair: both in place, nothing on the heap.
  struct Entry {
    // Made 256 at a time: each field set once, without a zeroing of the
    // whole entry first, which an implicit constructor would cost.
    Entry() noexcept : overflow(0), firstInstance(0), firstSlot(kNoSlot) {}

    // In the order first set. A parameter keeps where its attribute lies:
    // whatever moves the attributes re-points it (RepointParms).
    host_detail::SmallVector<StoredAttribute, 2> attributes;
    std::uint32_t overflow;       // 1 + its place in _overflows, or 0 for none
    std::uint32_t firstInstance;  // the first pair's instance by key, 0 for none
    std::uint32_t firstSlot;
  };
  static constexpr std::uint32_t kNoSlot = ~std::uint32_t{0};
  // The component's entry, made when missing, or null when it has none.
  Entry& EntryOf(const Component& component);
  const Entry* FindEntry(const Component& component) const;
  Entry* FindEntry(const Component& component) {
    return const_cast<Entry*>(static_cast<const Operation*>(this)->FindEntry(component));
  }
  // Makes the entries up to that index, and a few beyond it.
  [[gnu::cold]] void GrowEntries(std::size_t index);
  // The entry's overflow, made when missing; or null when it has none.
  Overflow& OverflowOf(Entry& entry);
  Overflow* MoreOf(const Entry& entry) const {
    return entry.overflow ? _overflows[entry.overflow - 1].get() : nullptr;
  }

  // The pairs of a reference's entry: those of a reference of one pair at
  // most, the most common, told inline; any in OperationPairs.cpp.
  std::uint32_t FindPair(const Entry& entry, const Component* instance) const {
    if (entry.overflow) return FindAnyPair(entry, instance);
    return entry.firstSlot != kNoSlot && entry.firstInstance == KeyOf(instance) ? entry.firstSlot
                                                                                : kNoSlot;
  }
  void AddPair(Entry& entry, const Component* instance, std::uint32_t slot) {
    if (entry.overflow || entry.firstSlot != kNoSlot) return AddAnyPair(entry, instance, slot);
    entry.firstInstance = KeyOf(instance);
    entry.firstSlot = slot;
  }
  std::uint32_t FindAnyPair(const Entry& entry, const Component* instance) const;
  void AddAnyPair(Entry& entry, const Component* instance, std::uint32_t slot);
  // An instance as an entry keeps its first pair's: by key, 0 for none. Keys
  // are dense from 1, and a structure has far fewer than 2^32 components.
  static std::uint32_t KeyOf(const Component* instance) {
    return instance ? static_cast<std::uint32_t>(instance->Plmid().Key()) : 0;
  }
  // Takes the pair out of the entry; gives its slot, or kNoSlot.
  std::uint32_t TakePair(Entry& entry, const Component* instance);
  void MovePair(Entry& entry, const Component* instance, std::uint32_t slot);
  // Closes the holes that removed pairs left in _pairs, once they are many.
  void CompactPairs();

  std::string _label;
  unsigned _reentry = 0;
  int _nestedPublications = 0;
  bool _publishing = false;  // no event from inside an event's own handlers
  std::vector<std::pair<Component*, std::string>> _setSinceUpdate;
  // In the order added; a removed pair leaves a hole (a null reference)
  // until CompactPairs.
  std::vector<Pair> _pairs;
  std::size_t _livePairs = 0;
  std::vector<Entry> _entries;  // at key - 1
  // Parameters made so far: while there are none, no entry has one to re-point.
  std::size_t _parms = 0;
  // Its size, kept: every call of the library asks it, and a size of
  // entries of three words is a division.
  std::size_t _entryCount = 0;
  std::vector<std::unique_ptr<Overflow>> _overflows;
  int _updates = 0;
  std::vector<const std::string*> _heldNames;
  std::unordered_set<const std::string*> _held;
  static constexpr int kRecentNames = 2;
  HeldName _recentNames[kRecentNames] = {{nullptr, 0, nullptr, Names::kNoName, nullptr, 0},
                                         {nullptr, 0, nullptr, Names::kNoName, nullptr, 0}};
  int _nextRecentName = 0;
  std::unordered_set<const Component*> _refused;
  std::unordered_set<const Component*> _shortened;
  std::vector<std::pair<const Component*, const Component*>> _refusedPairs;
  std::unordered_set<const Component*> _lengthened;
  std::unordered_set<const Component*> _misaligned;
};

}  // namespace sim

#endif
