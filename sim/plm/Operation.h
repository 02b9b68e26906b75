// The PLM copy operation of the substitute host: the component pairs it
// holds, in the order they were added, and per component its attributes in
// the order they were first set (AttributeStore). It is also the publisher
// of the operation's modification events.
#ifndef SIM_PLM_OPERATION_H
#define SIM_PLM_OPERATION_H

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "QUVIPLMOperation.h"
#include "QUVListValQUVIRuxParm_var.h"
#include "QUVString.h"
#include "sim/core/Names.h"
#include "sim/core/Object.h"
#include "sim/plm/AttributeStore.h"
#include "sim/plm/Component.h"
#include "sim/plm/KeyedEntries.h"
#include "sim/plm/KnowledgeParm.h"
#include "sim/plm/OperationFaults.h"

namespace sim {

class Operation final : public Object<QUVBaseUnknown, Operation> {
 public:
  // QUVIPLMOperation.
  static const InterfaceList kInterfaces;

  struct Pair {
    Component* reference;
    Component* instance;  // null when none
  };
  using Attribute = OperationAttribute;

  explicit Operation(HostCore& core, std::string label = "Operation");
  std::string Label() const override { return _label; }

  // Host side.
  // Room for the entries of that many components in all, the pairs' for the
  // keys of references alone, which come first: the structure's loading
  // knows them, and the entries then never move.
  void Reserve(std::size_t components, std::size_t referenceKeys);
  std::vector<Pair> Pairs() const;
  bool Holds(const Component* reference, const Component* instance) const;
  std::size_t PairCount() const { return _livePairs; }
  // The attributes of the component, empty when it has none.
  AttributeList Attributes(const Component& component) const {
    return _attributes.Attributes(component);
  }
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
  // What a test makes the operation do wrong.
  OperationFaults& Faults() { return _faults; }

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
  // The re-entrant publications of SetAttributeValue and Update.
  void AfterSetAttributeValue(Component& component, const char* name, short value);
  void AfterUpdate();
  // Adds the name to those some component holds, unless it is there.
  void Hold(const Names::Name& name) {
    if (name.number >= _held.size() || !_held[name.number]) HoldAnew(name);
  }
  [[gnu::cold]] void HoldAnew(const Names::Name& name);
  // Hands out one reference on the parameter, as GetAttributes lists it;
  // copied, as a handle made and appended, while references are journaled.
  [[gnu::flatten]] static void AppendParm(QUVListValQUVIRuxParm_var& values, KnowledgeParm& parm,
                                          bool copied);
  [[gnu::cold, gnu::noinline]] static void AppendParmCopied(QUVListValQUVIRuxParm_var& values,
                                                            KnowledgeParm& parm);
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
  // The pairs of a reference beyond its first, scanned while few, hashed
  // once there are many (k instances of one part give k pairs of one
  // reference), the first then hashed too.
  struct MorePairs {
    std::vector<PairRef> pairs;
    std::unique_ptr<std::unordered_map<const Component*, std::uint32_t>> index;
  };
  static constexpr std::uint32_t kNoSlot = ~std::uint32_t{0};
  // The pairs of one reference: most references are the reference of one
  // pair, kept in place.
  struct PairEntry {
    // Made a few hundred at a time: each field set once, without a zeroing
    // of the whole entry first.
    PairEntry() noexcept : more(0), firstInstance(0), firstSlot(kNoSlot) {}

    std::uint32_t more;           // 1 + its place in _morePairs, or 0 for none
    std::uint32_t firstInstance;  // the first pair's instance by key, 0 for none
    std::uint32_t firstSlot;
  };
  MorePairs& MoreOf(PairEntry& entry);
  MorePairs* FindMore(const PairEntry& entry) const {
    return entry.more ? _morePairs[entry.more - 1].get() : nullptr;
  }
  // A reference of one pair at most, the most common, is told here; any
  // other in OperationPairs.cpp.
  std::uint32_t FindPair(const PairEntry& entry, const Component* instance) const {
    if (entry.more) return FindAnyPair(entry, instance);
    return entry.firstSlot != kNoSlot && entry.firstInstance == KeyOf(instance) ? entry.firstSlot
                                                                                : kNoSlot;
  }
  void AddPair(PairEntry& entry, const Component* instance, std::uint32_t slot) {
    if (entry.more || entry.firstSlot != kNoSlot) return AddAnyPair(entry, instance, slot);
    entry.firstInstance = KeyOf(instance);
    entry.firstSlot = slot;
  }
  std::uint32_t FindAnyPair(const PairEntry& entry, const Component* instance) const;
  void AddAnyPair(PairEntry& entry, const Component* instance, std::uint32_t slot);
  // An instance as an entry keeps its first pair's: by key, 0 for none. Keys
  // are dense from 1, and a structure has far fewer than 2^32 components.
  static std::uint32_t KeyOf(const Component* instance) {
    return instance ? static_cast<std::uint32_t>(instance->Plmid().Key()) : 0;
  }
  // Takes the pair out of the entry; gives its slot, or kNoSlot.
  std::uint32_t TakePair(PairEntry& entry, const Component* instance);
  void MovePair(PairEntry& entry, const Component* instance, std::uint32_t slot);
  // Closes the holes that removed pairs left in _pairs, once they are many.
  void CompactPairs();

  Names& _names;  // the host's
  std::string _label;
  unsigned _reentry = 0;
  int _nestedPublications = 0;
  bool _publishing = false;  // no event from inside an event's own handlers
  std::vector<std::pair<Component*, std::string>> _setSinceUpdate;
  // A pair as the operation keeps it: its components by key (Plm's), the
  // instance 0 for none; a removed pair's reference 0, a hole.
  struct KeyedPair {
    std::uint32_t reference;
    std::uint32_t instance;
  };
  // The component of a key of a pair, or null for 0.
  static Component* ByKey(const std::vector<Component*>& components, std::uint32_t key) {
    return key ? components[key - 1] : nullptr;
  }
  const std::vector<Component*>& Components() const;
  // In the order added; a removed pair leaves a hole until CompactPairs.
  std::vector<KeyedPair> _pairs;
  std::size_t _livePairs = 0;
  KeyedEntries<PairEntry> _pairEntries;
  std::vector<std::unique_ptr<MorePairs>> _morePairs;
  AttributeStore _attributes;
  int _updates = 0;
  std::vector<const std::string*> _heldNames;
  std::vector<unsigned char> _held;  // by name number: 1 where held
  OperationFaults _faults;
};

}  // namespace sim

#endif
