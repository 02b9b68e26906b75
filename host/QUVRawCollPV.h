// Raw collection of pointers, indexed from 1: the base of every QUVListPtr....
//
// The list owns no references by itself. Where a host operation fills one
// with referenced elements, its user releases each non-null element, sets the
// entry to null, then calls RemoveAll(1).
#ifndef QUVRawCollPV_h
#define QUVRawCollPV_h

#include <algorithm>
#include <cstddef>
#include <memory>

#include "QUVListFatal.h"

class QUVRawCollPV {
 public:
  QUVRawCollPV(const QUVRawCollPV& other) : _listType(other._listType) { CopyFrom(other); }
  QUVRawCollPV& operator=(const QUVRawCollPV& other) {
    if (this != &other) CopyFrom(other);
    return *this;
  }
  ~QUVRawCollPV() = default;

  int Size() const { return static_cast<int>(_size); }
  // Room for that many entries in all, so that a caller who knows how many
  // come fills the list without its steps to larger blocks.
  void Reserve(int count) {
    if (count > 0 && static_cast<std::size_t>(count) > _room) Grow(static_cast<std::size_t>(count));
  }
  // Drops every entry; the argument says whether to free the storage too.
  void RemoveAll(int releaseAllocation = 1) {
    _size = 0;
    if (releaseAllocation) {
      _heap.reset();
      _items = _inPlace;
      _room = kInPlace;
    }
  }

 protected:
  QUVRawCollPV(const char* listType, int initialSize) : _listType(listType) {
    if (initialSize > static_cast<int>(kInPlace)) Grow(static_cast<std::size_t>(initialSize));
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
    if (_size == _room) Grow(_room < kFirstHeapRoom ? kFirstHeapRoom : 2 * _room);
    _items[_size++] = item;
  }

 private:
  // Most lists of a call hold a few pointers, such as a reference's
  // occurrences: those stay inside the list, with no heap block to take and
  // give back at every call.
  static constexpr std::size_t kInPlace = 4;
  // Past the pointers in place, a first block room for this many.
  static constexpr std::size_t kFirstHeapRoom = 16;

  // The new block is not filled: past _size nothing is read before Add
  // writes it.
  void Grow(std::size_t room) {
    std::unique_ptr<void*[]> bigger(new void*[room]);
    std::copy(_items, _items + _size, bigger.get());
    _heap = std::move(bigger);
    _items = _heap.get();
    _room = room;
  }
  // _items already points at this list's own storage.
  void CopyFrom(const QUVRawCollPV& other) {
    _size = 0;
    if (other._size > _room) Grow(other._size);
    std::copy(other._items, other._items + other._size, _items);
    _size = other._size;
  }

  const char* _listType;
  std::size_t _size = 0;
  std::size_t _room = kInPlace;
  void** _items = _inPlace;  // _inPlace, or the block of _heap
  void* _inPlace[kInPlace];  // past _size, never read before Add writes it
  std::unique_ptr<void*[]> _heap;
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
