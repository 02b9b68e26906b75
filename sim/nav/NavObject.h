// The navigator object of a reference: knows every built occurrence of it,
// whichever tree it stands in, and keeps the texts written into it.
#ifndef SIM_NAV_NAVOBJECT_H
#define SIM_NAV_NAVOBJECT_H

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "QUVIImmReferenceNavigate.h"
#include "QUVIRLKNavObjAttrWrite.h"
#include "detail/SmallVector.h"
#include "sim/core/Object.h"
#include "sim/nav/NavText.h"
#include "sim/nav/OccurrenceList.h"

namespace sim {

class Component;
class NavObject;
class Occurrence;
class StructureTree;

class NavObject final : public Object<QUVIImmReferenceNavigate, NavObject> {
 public:
  // QUVIImmReferenceNavigate, the object itself: every pushed object is
  // asked for its occurrences, and no tie of its own makes it the smaller;
  // QUVIRLKNavObjAttrWrite, a tear-off.
  static const InterfaceList kInterfaces;

  NavObject(HostCore& core, Component& reference) : Object(core), _reference(reference) {}
  std::string Label() const override;
  Component& Reference() const { return _reference; }

  // A test may put null entries here; GetOccurrences gives them as null elements.
  OccurrenceList& Occurrences() { return _occurrences; }
  // Last text written for each name, in the order names were first written.
  std::vector<std::pair<std::string, std::string>> Values() const;
  // The last text written for the name, or none.
  std::optional<std::string> Value(const std::string& name) const;
  int Writes() const { return _writes; }
  // The trees of structure that know the object.
  void KnownTo(const StructureTree& tree) {
    // The first tree in place: most objects stand in one.
    if (!_firstTree)
      _firstTree = &tree;
    else if (_firstTree != &tree)
      KnownToAnother(tree);
  }
  bool IsKnownTo(const StructureTree& tree) const {
    return _firstTree == &tree || IsKnownToAnother(tree);
  }

  // QUVIImmReferenceNavigate
  HRESULT GetOccurrences(QUVListPtrQUVIImmOccurrenceNavigate& occurrences) override;
  // QUVIRLKNavObjAttrWrite
  HRESULT SetStringValue(const QUVString& name, const QUVUnicodeString& value);

 private:
  Component& _reference;
  OccurrenceList _occurrences;
  // A text written, by the number of its name among the host's (Names).
  struct Text {
    std::uint32_t name = 0;
    NavText text;
  };
  // What few objects need: the texts by name once there are too many to
  // scan, the trees beyond the first.
  struct Overflow {
    std::unordered_map<std::uint32_t, std::size_t> byName;
    std::vector<const StructureTree*> moreTrees;
  };
  void KnownToAnother(const StructureTree& tree);
  bool IsKnownToAnother(const StructureTree& tree) const;
  // A text of a name not written before, hashed by name once there are many.
  void AddText(std::uint32_t name, const char* text);
  // The position of the name's text, or the count of texts when none.
  std::size_t IndexOf(std::uint32_t name) const;
  Overflow& GetOverflow();

  // A pushed object gets "isViewToBeUpdated" and "duplicationStatus": the
  // first two texts in place.
  host_detail::SmallVector<Text, 2> _texts;
  int _writes = 0;
  // Most objects stand in one tree: that one in place, any others after.
  const StructureTree* _firstTree = nullptr;
  std::unique_ptr<Overflow> _overflow;
};

}  // namespace sim

#endif
