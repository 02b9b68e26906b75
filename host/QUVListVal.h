// Value list of the host, indexed from 1. Every QUVListVal... derives from it.
#ifndef QUVListVal_h
#define QUVListVal_h

#include <cstddef>
#include <new>
#include <utility>
#include <vector>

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
  ~QUVListVal() { DestroyInPlace(); }

  int Size() const {
    return static_cast<int>(_onHeap ? _heap.size() : static_cast<std::size_t>(_inPlaceCount));
  }
  // Index from 1 to Size(); anything else ends the process.
  Value& operator[](int index) { return Items()[Check(index)]; }
  const Value& operator[](int index) const { return Items()[Check(index)]; }
  void Append(const Value& value) {
    if (!_onHeap) {
      if (_inPlaceCount < kInPlace) {
        ::new (static_cast<void*>(InPlace() + _inPlaceCount)) Value(value);
        ++_inPlaceCount;
        return;
      }
      // The value may be one of the list's own, which the move would take.
      Value copy(value);
      MoveToHeap();
      _heap.push_back(std::move(copy));
      return;
    }
    _heap.push_back(value);
  }
  void RemoveAll() {
    DestroyInPlace();
    _heap.clear();
    _onHeap = false;
  }

 protected:
  explicit QUVListVal(const char* listType) : _listType(listType) {}

 private:
  // Most lists of a call hold a few values, such as a component's two
  // attributes: those stay inside the list, with no heap block to take and
  // give back at every call.
  static constexpr unsigned kInPlace = 4;
  // Past the values in place, a first block room for this many.
  static constexpr std::size_t kFirstHeapRoom = std::size_t{4} * kInPlace;

  std::size_t Check(int index) const {
    if (index < 1 || index > Size()) QUVListIndexOutOfRange(_listType, index, Size());
    return static_cast<std::size_t>(index - 1);
  }
  Value* InPlace() { return std::launder(reinterpret_cast<Value*>(_inPlace)); }
  const Value* InPlace() const { return std::launder(reinterpret_cast<const Value*>(_inPlace)); }
  Value* Items() { return _onHeap ? _heap.data() : InPlace(); }
  const Value* Items() const { return _onHeap ? _heap.data() : InPlace(); }
  void AppendAll(const QUVListVal& other) {
    const Value* items = other.Items();
    const int size = other.Size();
    for (int i = 0; i < size; ++i) Append(items[i]);
  }
  void MoveToHeap() {
    _heap.reserve(kFirstHeapRoom);
    Value* items = InPlace();
    for (unsigned i = 0; i < _inPlaceCount; ++i) _heap.push_back(std::move(items[i]));
    DestroyInPlace();
    _onHeap = true;
  }
  void DestroyInPlace() {
    Value* items = InPlace();
    for (unsigned i = 0; i < _inPlaceCount; ++i) items[i].~Value();
    _inPlaceCount = 0;
  }

  const char* _listType;
  unsigned _inPlaceCount = 0;
  bool _onHeap = false;  // the values are in _heap, none in place
  alignas(Value) unsigned char _inPlace[kInPlace * sizeof(Value)];
  std::vector<Value> _heap;
};

#endif
