// The copy navigator of the substitute host: trees of structure with their
// root occurrences, the occurrences built so far, one navigator object per
// reference, and the expand services' event manager that publishes the
// navigator's tree and remove-branch notifications.
#ifndef SIM_NAV_NAVIGATOR_H
#define SIM_NAV_NAVIGATOR_H

#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "QUVEventSubscriber.h"
#include "QUVImmNavRemoveBranchNotif.h"
#include "QUVImmNavTreeNotification.h"
#include "QUVString.h"
#include "sim/core/Names.h"
#include "sim/core/Object.h"

namespace sim {

class Component;
class NavObject;
class Occurrence;
class StructureTree;

class EventManager final : public Object<QUVEventSubscriber> {
 public:
  explicit EventManager(HostCore& core) : Object(core) {}
  std::string Label() const override { return "EventManager"; }
};

class TreeNotification final : public Object<QUVImmNavTreeNotification> {
 public:
  explicit TreeNotification(HostCore& core) : Object(core) {}
  std::string Label() const override { return "TreeNotification"; }
  void Reset(QUVBaseUnknown* object, int status) {
    _object = object;
    _status = status;
  }
  int IsAKindOf(const char* className) override {
    Touch();
    return QUVImmNavTreeNotification::IsAKindOf(className);
  }
  int GetOperation() override;
  HRESULT GetObject(QUVBaseUnknown_var& object) override;

 private:
  QUVBaseUnknown* _object = nullptr;
  int _status = 0;
};

class RemoveBranchNotification final : public Object<QUVImmNavRemoveBranchNotif> {
 public:
  explicit RemoveBranchNotification(HostCore& core) : Object(core) {}
  std::string Label() const override { return "RemoveBranchNotification"; }
  void Reset(std::vector<QUVBaseUnknown*> objects, short mode) {
    _objects = std::move(objects);
    _mode = mode;
  }
  int IsAKindOf(const char* className) override {
    Touch();
    return QUVImmNavRemoveBranchNotif::IsAKindOf(className);
  }
  HRESULT GetObjectsMode(QUVListValQUVBaseUnknown_var& objects, short& mode) override;

 private:
  std::vector<QUVBaseUnknown*> _objects;
  short _mode = 0;
};

class Navigator {
 public:
  explicit Navigator(Host& host);

  // The tree of that name, made on first use.
  StructureTree& Tree(const std::string& name);
  StructureTree* FindTree(const std::string& name) const;
  const std::vector<StructureTree*>& Trees() const { return _trees; }
  // A root occurrence of the reference in the tree, also a copy root.
  Occurrence& AddRoot(Component& reference, StructureTree& tree);
  const std::vector<Occurrence*>& Roots() const { return _roots; }

  // Builds the children of the occurrence unless built already.
  void Build(Occurrence& occurrence);
  // Builds the whole structure below the occurrence, without recursion.
  void BuildAll(Occurrence& top);
  // Every occurrence, made or to be made, builds its children when they are
  // first listed: a walk then meets occurrences made while it goes.
  void SetLazyChildren(bool on);
  // The built occurrence at the path, or null.
  Occurrence* Find(const std::string& path) const;
  // Every navigator object, in the order they were made.
  const std::vector<NavObject*>& Objects() const { return _objects; }
  // Room for the objects of that many more references, which get at most
  // one each: a structure's loading knows them, and the list then takes
  // the objects as they are built without copying itself over at each
  // doubling.
  void ReserveObjects(std::size_t references) { _objects.reserve(_objects.size() + references); }
  std::size_t OccurrenceCount() const { return _occurrenceCount; }
  // The number that the next occurrence takes (Occurrence::Number): a test
  // of the numbers' end starts near it.
  void NumberFrom(std::uint32_t next) { _nextNumber = next; }

  // The publisher that GetEventManager gives, or null when switched off.
  EventManager* GetEventManager() { return _eventManagerAvailable ? _eventManager : nullptr; }
  EventManager& Publisher() { return *_eventManager; }
  void SetEventManagerAvailable(bool available) { _eventManagerAvailable = available; }

  // The number among the host's names (Names) of the name of a text written
  // into a navigator object, known by its bytes: the texts that a push
  // writes are copies of the operation's names, one per call.
  std::uint32_t TextName(const QUVString& name) {
    return _names
        .Of(std::string_view(name.CastToCharPtr(),
                             static_cast<std::size_t>(name.GetLengthInChar())))
        .number;
  }

  // Publishes a tree notification for the object with that expand status.
  void PublishTree(QUVBaseUnknown* object, int status);
  // Publishes a remove-branch notification with the objects and the mode.
  void PublishRemove(std::vector<QUVBaseUnknown*> objects, short mode);

 private:
  // Gives the occurrence its navigator object, known to the tree.
  Occurrence& Register(Occurrence& occurrence, Component& reference, StructureTree& tree);
  // Builds the children of an occurrence of the tree, unless built already.
  // With below, a whole structure's building: each new child that is a
  // leaf is marked built, and each other goes there to be built next.
  void BuildIn(Occurrence& occurrence, StructureTree& tree,
               std::vector<Occurrence*>* below = nullptr);

  Occurrence* ChildOf(Occurrence& father, const std::string& instanceId) const;
  // The next occurrence's number; the numbers' end is a fatal error, where
  // two occurrences would share one.
  std::uint32_t TakeNumber();
  static constexpr std::uint32_t kNoNumber = ~std::uint32_t{0};

  Host& _host;
  Names& _names;  // the host's
  EventManager* _eventManager;
  TreeNotification* _treeNotification;
  RemoveBranchNotification* _removeNotification;
  bool _eventManagerAvailable = true;
  bool _lazyChildren = false;
  std::vector<StructureTree*> _trees;
  std::unordered_map<std::string, StructureTree*> _treeByName;
  std::vector<Occurrence*> _roots;
  // The first root of each reference id, which a path names.
  std::unordered_map<std::string, Occurrence*> _rootById;
  std::vector<NavObject*> _objects;
  std::size_t _occurrenceCount = 0;
  std::uint32_t _nextNumber = 0;
};

}  // namespace sim

#endif
