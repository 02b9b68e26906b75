// Value list of the host, indexed from 1. Every QUVListVal... derives from it.
#ifndef QUVListVal_h
#define QUVListVal_h

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

#include "QUVListFatal.h"

template <class Value>
class QUVListVal {
 public:
  QUVListVal(const QUVListVal& other) : _listType(other._listType) { AppendAll(other); }
  QUVListVal& operator=(const QUVListVal& other) {
    if (this != &other) {
      RemoveAll();
      AppendAll(other);
    }
    return *this;
  }
  ~QUVListVal() {
    DestroyAll();
    if (_block) std::allocator<Value>().deallocate(_block, _blockRoom);
  }

  int Size() const { return static_cast<int>(_size); }
  // Index from 1 to Size(); anything else ends the process.
  Value& operator[](int index) { return _items[Check(index)]; }
  const Value& operator[](int index) const { return _items[Check(index)]; }
  void Append(const Value& value) {
    if (_size < _room) {
      ::new (static_cast<void*>(_items + _size)) Value(value);
      ++_size;
      return;
    }
    if (_items == InPlace()) {
      // The value may be one of the list's own, which the step would take.
      Value copy(value);
      MoveToBlock();
      ::new (static_cast<void*>(_items + _size)) Value(std::move(copy));
      ++_size;
      return;
    }
    GrowBlock(value);
  }
  // Room for that many values in all, so that a caller who knows how many
  // come fills the list without its steps to larger blocks.
  void Reserve(int count) {
    const unsigned wanted = count > 0 ? static_cast<unsigned>(count) : 0u;
    if (wanted <= _room) return;
    if (_block && _blockRoom >= wanted) return MoveToBlock();  // the values are in place
    AdoptBlock(std::allocator<Value>().allocate(wanted), wanted);
  }
  // Empties the list; a heap block stays for the values to come.
  void RemoveAll() {
    DestroyAll();
    _items = InPlace();
    _room = kInPlace;
  }

 protected:
  explicit QUVListVal(const char* listType) : _listType(listType) {}

 private:
  // Most lists of a call hold a few values, such as a component's two
  // attributes: those stay inside the list, with no heap block to take and
  // give back at every call.
  static constexpr unsigned kInPlace = 4;
  // Past the values in place, a first block room for this many; a full
  // block is followed by one twice as large.
  static constexpr unsigned kFirstBlockRoom = 4 * kInPlace;

  std::size_t Check(int index) const {
    if (index < 1 || index > Size()) QUVListIndexOutOfRange(_listType, index, Size());
    return static_cast<std::size_t>(index - 1);
  }
  Value* InPlace() { return std::launder(reinterpret_cast<Value*>(_inPlace)); }
  void AppendAll(const QUVListVal& other) {
    const Value* items = other._items;
    const unsigned size = other._size;
    for (unsigned i = 0; i < size; ++i) Append(items[i]);
  }
  // The values in place go to the heap block, made when there is none.
  void MoveToBlock() {
    if (!_block) {
      _block = std::allocator<Value>().allocate(kFirstBlockRoom);
      _blockRoom = kFirstBlockRoom;
    }
    RelocateTo(_block, _blockRoom);
  }
  // A block twice as large: the new value first, which may be one of the
  // list's own, then the old values.
  void GrowBlock(const Value& value) {
    const unsigned room = 2 * _size;
    Value* bigger = std::allocator<Value>().allocate(room);
    ::new (static_cast<void*>(bigger + _size)) Value(value);
    AdoptBlock(bigger, room);
    ++_size;
  }
  // The new block takes the values and the old block's place.
  void AdoptBlock(Value* block, unsigned room) {
    RelocateTo(block, room);
    if (_block) std::allocator<Value>().deallocate(_block, _blockRoom);
    _block = block;
    _blockRoom = room;
  }
  // Each value copied to the storage, then the old ones destroyed, in order:
  // handles take and give back their references as at every step before.
  void RelocateTo(Value* storage, unsigned room) {
    Value* items = _items;
    for (unsigned i = 0; i < _size; ++i) ::new (static_cast<void*>(storage + i)) Value(items[i]);
    for (unsigned i = 0; i < _size; ++i) items[i].~Value();
    _items = storage;
    _room = room;
  }
  void DestroyAll() {
    Value* items = _items;
    for (unsigned i = 0; i < _size; ++i) items[i].~Value();
    _size = 0;
  }

  const char* _listType;
  unsigned _size = 0;
  unsigned _room = kInPlace;  // of the storage that _items points at
  Value* _items = InPlace();  // the values in place, or those of _block
  Value* _block = nullptr;    // on the heap, once the list has outgrown its place
  unsigned _blockRoom = 0;
  alignas(Value) unsigned char _inPlace[kInPlace * sizeof(Value)];
};

#endif
