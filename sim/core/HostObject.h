// The substitute host's side of every host object: its audited reference
// count, its interface ties and its fault switches.
//
// The host keeps one owning reference on every object it makes, so a count
// starts at 1. A release that would take it below that is reported to the
// audit by the object's label and ignored: the object stays, a tombstone,
// and the test that caused it fails instead of crashing.
#ifndef SIM_CORE_HOSTOBJECT_H
#define SIM_CORE_HOSTOBJECT_H

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "QUVBaseUnknown.h"
#include "sim/core/NullCall.h"

namespace sim {

class Host;

class HostObject {
 public:
  explicit HostObject(Host& host);
  virtual ~HostObject();
  HostObject(const HostObject&) = delete;
  HostObject& operator=(const HostObject&) = delete;

  // How journal lines and audit reports name the object, such as
  // "Occ(Bike/Wheel.1)" or "Rim".
  virtual std::string Label() const = 0;
  // The implementation object, which GetImpl(0) gives for every tie.
  virtual QUVBaseUnknown* Self() = 0;

  ULONG Acquire();  // AddRef
  ULONG Drop();     // Release, audited
  ULONG Count() const { return _count; }
  // References held by others than the host.
  ULONG Extra() const { return _count - 1; }

  // QueryInterface: the object itself for IID_QUVBaseUnknown, else its one
  // tie for that interface, made at the first query; one reference either way.
  // The host's own identifier HostObjectIid() gives this HostObject, with no
  // reference and no journal line: that is how the host finds its objects.
  HRESULT Query(const IID& iid, void** out);
  // An object can be made to lack an interface it normally offers.
  void Withhold(const IID& iid, bool withheld = true);
  // An object can be made to hand out a new tie at each query, as a host
  // whose interfaces are tear-offs does: pointers then differ while GetImpl(0)
  // gives the one object. The ties still share its count and live as long.
  void HandOutNewTies(bool on = true) { _newTies = on; }
  bool Offers(const IID& iid);

  // A host call on this object can be made to give back null.
  void GiveNull(NullCall call, bool on = true);
  bool GivesNull(NullCall call) const;

  Host& GetHost() const { return *_host; }
  // The object's number in its host, from 0 in the order of making: lets the
  // host keep per-object state in a plain array.
  std::size_t Serial() const { return _serial; }

 protected:
  // A new tie for an interface that the object's class implements, else null.
  virtual QUVBaseUnknown* MakeTie(const IID& iid);

 private:
  struct TieEntry {
    IID iid;
    std::unique_ptr<QUVBaseUnknown> tie;
  };
  QUVBaseUnknown* FindTie(const IID& iid) const;
  bool IsWithheld(const IID& iid) const;
  void AddTie(const IID& iid, QUVBaseUnknown* tie);

  Host* _host;
  std::size_t _serial;
  ULONG _count = 1;
  unsigned _nullCalls = 0;
  bool _newTies = false;
  std::vector<TieEntry> _ties;
  std::vector<IID> _withheld;
};

// The identifier, known to the host alone, under which a host object gives
// its HostObject.
const IID& HostObjectIid();

// The host object behind a pointer (a tie or the object itself), or null
// for null and for objects that the host did not make.
HostObject* HostObjectOf(QUVBaseUnknown* pointer);

// The host object of class T behind a pointer, or null: for a final class,
// the same as dynamic_cast<T*>(HostObjectOf(pointer)), without the search
// through the class graph that costs more than the host call itself.
template <class T>
T* HostObjectAs(QUVBaseUnknown* pointer) {
  static_assert(std::is_final<T>::value, "an exact type test needs a final class");
  HostObject* object = HostObjectOf(pointer);
  return object && typeid(*object) == typeid(T) ? static_cast<T*>(object) : nullptr;
}
// The label of the object behind a pointer: "null", the host object's label,
// or "object" for one the host did not make.
std::string LabelOf(QUVBaseUnknown* pointer);
// The interface's name, such as "QUVIPLMComponent".
const char* InterfaceName(const IID& iid);
// The identifier of the named interface, or null.
const IID* InterfaceByName(const char* name);

}  // namespace sim

#endif
