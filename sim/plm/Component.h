// A PLM component of the substitute host: a reference or an instance, with
// its identificator, alias and folder flags.
#ifndef SIM_PLM_COMPONENT_H
#define SIM_PLM_COMPONENT_H

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "QUVBaseUnknown.h"
#include "QUVIAdpPLMIdentificator.h"
#include "QUVIPLMComponent.h"
#include "QUVPLMID.h"
#include "sim/core/Object.h"
#include "sim/core/Tie.h"

namespace sim {

class Identificator;
class NavObject;

class Component final : public Object<QUVBaseUnknown, Component> {
 public:
  enum class Kind : unsigned char { Reference, Instance };
  // QUVIPLMComponent; QUVIAlias where it has an alias.
  static const InterfaceList kInterfaces;

  // key: the component's number in its host, from 1.
  Component(HostCore& core, Kind kind, std::string id, std::uint32_t key);

  std::string Label() const override { return _id; }
  const std::string& Id() const { return _id; }
  Kind GetKind() const { return _kind; }
  bool IsReference() const { return _kind == Kind::Reference; }
  QUVPLMID Plmid() const { return QUVPLMID(_key); }
  // Made at its first use: most components of a large structure are never
  // asked for theirs.
  Identificator& GetIdentificator() const;

  void SetAlias(std::optional<std::string> alias);
  // The alias, or null for none.
  const std::string* Alias() const {
    return _aliasIsId ? &_id : _rare && _rare->aliased ? &_rare->alias : nullptr;
  }
  void SetFolder(bool first, bool second) {
    _folderFirst = first;
    _folderSecond = second;
  }
  bool FolderFirst() const { return _folderFirst; }
  bool FolderSecond() const { return _folderSecond; }
  // Faults of the folder test: the value it writes into a flag that is set
  // (1 unless changed), and whether it fails, before or after it writes.
  enum class FolderTest : unsigned char { Succeeds, FailsWritingNothing, FailsAfterWriting };
  void SetFolderTest(FolderTest test, unsigned char flagValue = 1) {
    _folderTest = test;
    _folderFlagValue = flagValue;
  }
  FolderTest GetFolderTest() const { return _folderTest; }
  unsigned char FolderFlagValue() const { return _folderFlagValue; }

  // A reference's instances in order; an instance's reference.
  std::vector<Component*>& Instances() { return _instances; }
  Component* Of() const { return IsReference() ? nullptr : _link.of; }
  // The same for a component known to be an instance, unchecked.
  Component& InstancesReference() const { return *_link.of; }
  // An instance's; a reference has none.
  void SetOf(Component* reference) {
    if (!IsReference()) _link.of = reference;
  }
  // An instance's place among its reference's instances, from 0.
  std::size_t Position() const { return _position; }
  void SetPosition(std::size_t position) { _position = static_cast<std::uint32_t>(position); }

  // The navigator object of a reference, once it has a built occurrence;
  // an instance has none.
  NavObject* GetNavObject() const { return IsReference() ? _link.navObject : nullptr; }
  // The same for a component known to be a reference, unchecked.
  NavObject* ReferencesNavObject() const { return _link.navObject; }
  void SetNavObject(NavObject* navObject) {
    if (IsReference()) _link.navObject = navObject;
  }

  // Hands out one reference on its QUVIPLMComponent, as a cast to it would,
  // or null.
  QUVIPLMComponent* ComponentInterface() {
    void* out = nullptr;
    CastTo(Place::QUVIPLMComponent, &out, this, kInterfaces);
    return static_cast<QUVIPLMComponent*>(out);
  }

  // QUVIPLMComponent
  HRESULT GetAdpIdentificator(QUVIAdpPLMIdentificator** identificator);
  // Hands out one reference on an identificator of the component: under
  // real lifetimes a new one, freed at its last release, else the one kept.
  HRESULT HandOutIdentificator(QUVIAdpPLMIdentificator** identificator);

 private:
  // What few components have: an alias other than the id (most components'
  // alias is their id, _aliasIsId), the identificator kept once made.
  struct Rare {
    std::string alias;
    bool aliased = false;
    Identificator* identificator = nullptr;
  };
  Rare& GetRare() const;

  // Largest first, so that a structure's many components pad little.
  std::string _id;
  std::vector<Component*> _instances;
  mutable std::unique_ptr<Rare> _rare;
  // An instance's reference, or a reference's navigator object: one word
  // for either kind's.
  union Link {
    Component* of;
    NavObject* navObject;
  } _link{nullptr};
  std::uint32_t _key;
  std::uint32_t _position = 0;
  Kind _kind;
  FolderTest _folderTest = FolderTest::Succeeds;
  unsigned char _folderFlagValue = 1;
  bool _folderFirst = false;
  bool _folderSecond = false;
  bool _aliasIsId = false;
};

// The adapter identificator of one component. The one the component keeps,
// when made, is the prototype of those made for one caller: they lack what
// it lacks.
class Identificator final : public Object<QUVIAdpPLMIdentificator, Identificator> {
 public:
  // QUVIAdpPLMIdentificator, the identificator itself.
  static const InterfaceList kInterfaces;

  // One made from a prototype lacks the interface where the prototype does.
  Identificator(HostCore& core, Component& component, const Identificator* prototype = nullptr)
      : Object(core), _component(component) {
    if (prototype && prototype->Withholds(IID_QUVIAdpPLMIdentificator))
      Withhold(IID_QUVIAdpPLMIdentificator);
  }
  // One is made at every GetAdpIdentificator under real lifetimes.
  static void* operator new(std::size_t size) { return BlockPool::Take(size); }
  static void operator delete(void* block, std::size_t size) { BlockPool::Give(block, size); }

  std::string Label() const override { return "Id(" + _component.Id() + ")"; }
  // A use of a freed one is reported, as through a tie.
  QUVBaseUnknown* GetImpl(int flag) override {
    Touch();
    return Object::GetImpl(flag);
  }
  int IsAKindOf(const char* className) override {
    Touch();
    return Object::IsAKindOf(className);
  }
  Component& GetComponent() const { return _component; }
  // Hands out one reference on its QUVIAdpPLMIdentificator, as a query for
  // it would: null where it lacks it.
  HRESULT HandOut(QUVIAdpPLMIdentificator** identificator);

 private:
  Component& _component;
};

static_assert(alignof(Identificator) <= BlockPool::kAlignment, "the block pool aligns to 16 bytes");

// The identificator behind any pointer other than the QUVIAdpPLMIdentificator
// kept in it, or null: through HostObjectOf.
Identificator* IdentificatorBehindObject(QUVBaseUnknown* pointer);

// The identificator behind its QUVIAdpPLMIdentificator, or null: the
// identificator itself known by its exact type; any other through
// HostObjectOf.
inline Identificator* IdentificatorOf(QUVBaseUnknown* pointer) {
  if (!IsExactly<Identificator>(pointer)) return IdentificatorBehindObject(pointer);
  auto* identificator = static_cast<Identificator*>(pointer);
  identificator->Touch();  // a use of a freed one is reported
  return identificator;
}

// The tear-off of a component's QUVIPLMComponent, here for ComponentOf,
// which knows it by its type.
class ComponentTie final : public Tie<QUVIPLMComponent, Component> {
 public:
  using Tie::Tie;
  // For the host's own lookup, ComponentOf: a use of a freed one is reported.
  Component& OwnerForHost() const { return KeptOwner(); }
  HRESULT GetAdpIdentificator(QUVIAdpPLMIdentificator** identificator) override {
    return KeptOwner().GetAdpIdentificator(identificator);
  }
};

// The component behind any of its pointers other than its QUVIPLMComponent
// tear-off, or null: through HostObjectOf.
Component* ComponentBehindObject(QUVBaseUnknown* pointer);

// The component behind a QUVIPLMComponent or any other of its pointers, or null.
inline Component* ComponentOf(QUVBaseUnknown* pointer) {
  // Where the library passes a component, it passes the tear-off of its
  // QUVIPLMComponent: known by its exact type, its owner is at hand without
  // the virtual question that HostObjectOf asks.
  if (IsExactly<ComponentTie>(pointer)) return &static_cast<ComponentTie*>(pointer)->OwnerForHost();
  return ComponentBehindObject(pointer);
}

}  // namespace sim

#endif
