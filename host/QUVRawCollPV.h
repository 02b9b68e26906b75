// Raw collection of pointers, indexed from 1: the base of every QUVListPtr....
//
// The list owns no references by itself. Where a host operation fills one
// with referenced elements, its user releases each non-null element, sets the
// entry to null, then calls RemoveAll(1).
#ifndef QUVRawCollPV_h
#define QUVRawCollPV_h

#include <cstddef>

#include "QUVListFatal.h"
#include "detail/SmallVector.h"

class QUVRawCollPV {
 public:
  int Size() const { return static_cast<int>(_items.size()); }
  // Room for that many entries in all, so that a caller who knows how many
  // come fills the list without its steps to larger blocks.
  void Reserve(int count) {
    if (count > 0) _items.reserve(static_cast<std::size_t>(count));
  }
  // Drops every entry; the argument says whether to free the storage too.
  void RemoveAll(int releaseAllocation = 1) {
    _items.clear();
    if (releaseAllocation) _items.shrink_to_fit();
  }

 protected:
  QUVRawCollPV(const char* listType, int initialSize) : _listType(listType) {
    Reserve(initialSize);
  }
  void*& At(int index) {
    if (index < 1 || index > Size()) QUVListIndexOutOfRange(_listType, index, Size());
    return _items[static_cast<std::size_t>(index - 1)];
  }
  void* At(int index) const {
    if (index < 1 || index > Size()) QUVListIndexOutOfRange(_listType, index, Size());
    return _items[static_cast<std::size_t>(index - 1)];
  }
  void Add(void* item) { _items.push_back(item); }

 private:
  const char* _listType;
  // Most lists of a call hold a few pointers, such as a reference's
  // occurrences: those stay inside the list.
  host_detail::SmallVector<void*, 4> _items;
};

// Typed view of the raw collection: each QUVListPtr... is one of these.
template <class Element>
class QUVListPtr : public QUVRawCollPV {
 public:
  // The element at index (from 1), which the caller may read or overwrite.
  class Entry {
   public:
    operator Element*() const { return static_cast<Element*>(_slot); }
    Element* operator->() const { return static_cast<Element*>(_slot); }
    Entry& operator=(Element* element) {
      _slot = element;
      return *this;
    }

   private:
    friend class QUVListPtr;
    explicit Entry(void*& slot) : _slot(slot) {}
    void*& _slot;
  };

  Entry operator[](int index) { return Entry(At(index)); }
  Element* operator[](int index) const { return static_cast<Element*>(At(index)); }
  void Append(Element* element) { Add(element); }

 protected:
  QUVListPtr(const char* listType, int initialSize) : QUVRawCollPV(listType, initialSize) {}
};

#endif
