// The substitute host: one in-memory host of the PLM copy command, which the
// library reaches through the host's static entry points while this object
// is the current host.
//
//   sim::Host host;                         // now the current host
//   host.Load(sim::Structure()
//                 .Reference("Bike", {{"Wheel.1", "Wheel"}})
//                 .Reference("Wheel")
//                 .Root("Bike", "Main"));
//   host.Expand("Bike");                    // publishes a tree notification
//   host.GetPlm().GetOperation().Pairs();   // what the library did
//
// The host owns every object it makes and keeps one reference on each, but
// for those it makes for one caller under real lifetimes
// (sim/core/Lifetimes.h); the audit names every object released once too
// often and, at CheckReferences and at destruction, every object still
// referenced by someone else. What its objects reach of it is its core
// (sim/core/HostCore.h).
#ifndef SIM_HOST_H
#define SIM_HOST_H

#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "sim/core/HostCore.h"
#include "sim/core/HostObject.h"
#include "sim/core/Lifetimes.h"
#include "sim/core/Names.h"

namespace sim {

class Plm;
class Navigator;
class Frame;
struct ProductStructure;
class Occurrence;

class Host : public HostCore {
 public:
  // Becomes the current host; making a second one while one is current ends
  // the process with an error.
  Host();
  // Reports what is still referenced, then destroys every object.
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  // The current host, or null.
  static Host* Current() {
    HostCore* core = HostCore::Current();
    return core ? &core->GetHost() : nullptr;
  }

  Names& GetNames() { return _names; }
  Plm& GetPlm() { return *_plm; }
  Navigator& GetNavigator() { return *_navigator; }
  Frame& GetFrame() { return *_frame; }

  // Makes a host object, owned by the host until it is destroyed; it lives
  // in the host's arena, as nothing kept is freed before the host goes.
  template <class T, class... Args>
  T& Make(Args&&... args) {
    void* memory = GetArena().Allocate(sizeof(T), alignof(T));
    T* object = ::new (memory) T(*this, std::forward<Args>(args)...);
    if (_madeNext == _madeEnd) NewMadeBlock();
    *_madeNext++ = object;
    ++_made;
    return *object;
  }

  // Makes a host object for one caller (HostObject::MarkPerCaller): it is
  // freed at its last release under real lifetimes.
  template <class T, class... Args>
  T& MakePerCaller(Args&&... args) {
    auto object = std::make_unique<T>(*this, std::forward<Args>(args)...);
    T& made = *object;
    made.MarkPerCaller();
    _graveyard.AdoptObject(made);
    static_cast<void>(object.release());  // the graveyard's now
    return made;
  }

  // Labels of the objects that others than the host still reference.
  std::vector<std::string> StillReferenced() const;
  // Adds a report to the audit for each object still referenced.
  void CheckReferences();

  // Loads a product structure: its references and instances, and for each
  // root its occurrence in its tree of structure.
  void Load(const ProductStructure& structure);

  // What the real host does on a user's action.
  // Marks the occurrence expanded in the copy tree view, builds its children
  // the first time, and publishes a tree notification with status 1.
  void Expand(const std::string& path);
  void Expand(Occurrence& occurrence);
  // Marks it collapsed and publishes a tree notification with status 0.
  void Collapse(const std::string& path);
  // Publishes one remove-branch notification, mode 1, with the occurrences.
  void Remove(const std::vector<std::string>& paths);
  // Sets the attribute in the operation and publishes a modification event
  // that reports the component with that name and the value as text.
  void SetAttribute(const std::string& componentId, const std::string& name, short value);

  // The built occurrence at the path, or null.
  Occurrence* Find(const std::string& path);
  // The built occurrence at the path; a missing one is a fatal error.
  Occurrence& At(const std::string& path);

 private:
  Names _names;
  // Calls the visitor with each object made, in the order of making.
  template <class Visit>
  void ForEachMade(Visit visit) const {
    for (std::size_t i = 0; i < _made; ++i) visit(*_madeBlocks[i / kMadeBlock][i % kMadeBlock]);
  }

  // The objects made, in the order of making, in blocks that never move: the
  // list grows with no room to spare and no copy. Each object lives in the
  // core's arena, destroyed by ~Host before the arena goes with the core.
  static constexpr std::size_t kMadeBlock = 4096;
  void NewMadeBlock();
  std::vector<std::unique_ptr<HostObject*[]>> _madeBlocks;
  // The room left in the last block: an object made is one store.
  HostObject** _madeNext = nullptr;
  HostObject** _madeEnd = nullptr;
  std::size_t _made = 0;
  // After the objects: what it holds refers to them, not they to it. On the
  // heap, not in the arena: what it holds is freed one by one.
  Graveyard _graveyard;
  std::unique_ptr<Plm> _plm;
  std::unique_ptr<Navigator> _navigator;
  std::unique_ptr<Frame> _frame;
};

}  // namespace sim

#endif
