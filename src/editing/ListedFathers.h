// Library-internal: what the climbs of one remove-branch notification have
// learnt of the fathers whose children they listed, that is whether each has
// exactly one child. Removing k siblings then lists their father's children
// once, not k times over.
//
//   ListedFathers fathers;  // one per notification, dropped at its end
//   bool onlyChild = false;
//   if (!fathers.Find(identity, onlyChild)) {
//     ...  // list the father's children
//     fathers.Add(identity, onlyChild);
//   }
//
// A father is known by its implementing object, GetImpl(0), as a host may
// hand out another interface pointer at each GetFather; a null identity is
// never found and never added.
//
// It holds no reference on the fathers, and needs none: each is an ancestor
// of an occurrence of the notification's object list, whose handles keep
// those occurrences alive until the handler returns, and the navigator keeps
// a father alive while its child lives. No address it holds can be freed
// and taken by another object while it is in use.
#ifndef PLMCOPY_EDITING_LISTEDFATHERS_H
#define PLMCOPY_EDITING_LISTEDFATHERS_H

#include "editing/ObjectSet.h"

class ListedFathers {
 public:
  // True when the father was listed; onlyChild then tells what that gave.
  bool Find(const void* identity, bool& onlyChild) const {
    if (!identity || !_listed.Contains(identity)) return false;
    onlyChild = _withOneChild.Contains(identity);
    return true;
  }

  void Add(const void* identity, bool onlyChild) {
    if (!identity) return;
    _listed.Insert(identity);
    if (onlyChild) _withOneChild.Insert(identity);
  }

 private:
  // Most notifications list a few fathers: the sets grow as they must.
  ObjectSet _listed{0};
  ObjectSet _withOneChild{0};
};

#endif
