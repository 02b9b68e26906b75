// A list that grows in blocks of 64 KiB: growing copies nothing and touches
// no more memory than the elements take, and no block is large enough for
// the C library to give its pages back to the system when it is freed, so
// that what a reader's tables leave is taken again by the structure built
// after them, without new page faults.
//
//   BlockList<Record> records;
//   records.push_back(record);
//   for (const Record& record : records) ...
#ifndef STRUCTURE_BLOCKLIST_H
#define STRUCTURE_BLOCKLIST_H

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace structure {

template <class T>
class BlockList {
  static constexpr std::size_t kPerBlock =
      sizeof(T) < (std::size_t{1} << 16) ? (std::size_t{1} << 16) / sizeof(T) : 1;

 public:
  template <class List, class Element>
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = Element*;
    using reference = Element&;

    Iterator(List& list, std::size_t at) : _list(&list), _at(at) {}
    reference operator*() const { return (*_list)[_at]; }
    pointer operator->() const { return &(*_list)[_at]; }
    Iterator& operator++() {
      ++_at;
      return *this;
    }
    bool operator==(const Iterator& other) const { return _at == other._at; }
    bool operator!=(const Iterator& other) const { return _at != other._at; }

   private:
    List* _list;
    std::size_t _at;
  };

  void push_back(const T& value) {
    if (_size == _blocks.size() * kPerBlock) _blocks.push_back(std::make_unique<T[]>(kPerBlock));
    _blocks.back()[_size++ % kPerBlock] = value;
  }

  // A default element added at the end.
  T& emplace_back() {
    if (_size == _blocks.size() * kPerBlock) _blocks.push_back(std::make_unique<T[]>(kPerBlock));
    return _blocks.back()[_size++ % kPerBlock];
  }
  T& back() { return (*this)[_size - 1]; }

  // Moves every element to the end of out, in order, each block let go once
  // it is moved, so that the elements are held about once, not twice; the
  // list is empty after it.
  void MoveInto(std::vector<T>& out) {
    out.reserve(out.size() + _size);
    for (std::size_t block = 0; block < _blocks.size(); ++block) {
      const std::size_t count = std::min(kPerBlock, _size - block * kPerBlock);
      for (std::size_t i = 0; i < count; ++i) out.push_back(std::move(_blocks[block][i]));
      _blocks[block].reset();
    }
    _blocks.clear();
    _size = 0;
  }

  std::size_t size() const { return _size; }
  bool empty() const { return _size == 0; }
  T& operator[](std::size_t i) { return _blocks[i / kPerBlock][i % kPerBlock]; }
  const T& operator[](std::size_t i) const { return _blocks[i / kPerBlock][i % kPerBlock]; }

  Iterator<BlockList, T> begin() { return {*this, 0}; }
  Iterator<BlockList, T> end() { return {*this, _size}; }
  Iterator<const BlockList, const T> begin() const { return {*this, 0}; }
  Iterator<const BlockList, const T> end() const { return {*this, _size}; }

 private:
  std::vector<std::unique_ptr<T[]>> _blocks;
  std::size_t _size = 0;
};

}  // namespace structure

#endif
