// Raw collection of pointers, indexed from 1: the base of every QUVListPtr....
//
// The list owns no references by itself. Where a host operation fills one
// with referenced elements, its user releases each non-null element, sets the
// entry to null, then calls RemoveAll(1).
#ifndef QUVRawCollPV_h
#define QUVRawCollPV_h

#include <vector>

#include "QUVListFatal.h"

class QUVRawCollPV {
 public:
  int Size() const { return static_cast<int>(_items.size()); }
  // Drops every entry; the argument says whether to free the storage too.
  void RemoveAll(int releaseAllocation = 1) {
    if (releaseAllocation)
      std::vector<void*>().swap(_items);
    else
      _items.clear();
  }

 protected:
  QUVRawCollPV(const char* listType, int initialSize) : _listType(listType) {
    if (initialSize > 0) _items.reserve(static_cast<std::size_t>(initialSize));
  }
  void*& At(int index) {
    if (index < 1 || index > Size()) QUVListIndexOutOfRange(_listType, index, Size());
    return _items[static_cast<std::size_t>(index - 1)];
  }
  void* At(int index) const {
    if (index < 1 || index > Size()) QUVListIndexOutOfRange(_listType, index, Size());
    return _items[static_cast<std::size_t>(index - 1)];
  }
  void Add(void* item) {
    // Most lists hold a few pointers: one block for them, not one per growth.
    if (_items.capacity() == 0) _items.reserve(kFirstRoom);
    _items.push_back(item);
  }

 private:
  static constexpr std::size_t kFirstRoom = 4;
  const char* _listType;
  std::vector<void*> _items;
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
