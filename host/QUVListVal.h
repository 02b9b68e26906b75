// Value list of the host, indexed from 1. Every QUVListVal... derives from it.
#ifndef QUVListVal_h
#define QUVListVal_h

#include <vector>

#include "QUVListFatal.h"

template <class Value>
class QUVListVal {
 public:
  int Size() const { return static_cast<int>(_values.size()); }
  // Index from 1 to Size(); anything else ends the process.
  Value& operator[](int index) { return _values[Check(index)]; }
  const Value& operator[](int index) const { return _values[Check(index)]; }
  void Append(const Value& value) {
    // Most lists hold a few values: one block for them, not one per growth.
    if (_values.capacity() == 0) _values.reserve(kFirstRoom);
    _values.push_back(value);
  }
  void RemoveAll() { _values.clear(); }

 protected:
  explicit QUVListVal(const char* listType) : _listType(listType) {}

 private:
  static constexpr std::size_t kFirstRoom = 4;
  std::size_t Check(int index) const {
    if (index < 1 || index > Size()) QUVListIndexOutOfRange(_listType, index, Size());
    return static_cast<std::size_t>(index - 1);
  }

  const char* _listType;
  std::vector<Value> _values;
};

#endif
