// Value list of the host, indexed from 1. Every QUVListVal... derives from it.
#ifndef QUVListVal_h
#define QUVListVal_h

#include <cstddef>

#include "QUVListFatal.h"
#include "detail/SmallVector.h"

template <class Value>
class QUVListVal {
 public:
  int Size() const { return static_cast<int>(_values.size()); }
  // Index from 1 to Size(); anything else ends the process.
  Value& operator[](int index) { return _values[Check(index)]; }
  const Value& operator[](int index) const { return _values[Check(index)]; }
  // The value may be one of the list's own.
  void Append(const Value& value) { _values.push_back(value); }
  // Room for that many values in all, so that a caller who knows how many
  // come fills the list without its steps to larger blocks.
  void Reserve(int count) {
    if (count > 0) _values.reserve(static_cast<std::size_t>(count));
  }
  // Empties the list; a heap block stays for the values to come.
  void RemoveAll() { _values.clear(); }

 protected:
  explicit QUVListVal(const char* listType) : _listType(listType) {}

 private:
  std::size_t Check(int index) const {
    if (index < 1 || index > Size()) QUVListIndexOutOfRange(_listType, index, Size());
    return static_cast<std::size_t>(index - 1);
  }

  const char* _listType;
  // Most lists of a call hold a few values, such as a component's two
  // attributes: those stay inside the list.
  host_detail::SmallVector<Value, 4> _values;
};

#endif
