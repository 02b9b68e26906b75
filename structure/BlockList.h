// A list that grows in blocks of 64 KiB: past its first block, growing
// copies nothing and touches no more memory than the elements take, and no
// block is large enough for the C library to give its pages back to the
// system when it is freed, so that what a reader's tables leave is taken
// again by the structure built after them, without new page faults. The
// first block grows as a vector does, so that a small list costs little.
//
//   BlockList<Record> records;
//   records.push_back(record);
//   for (const Record& record : records) ...
#ifndef STRUCTURE_BLOCKLIST_H
#define STRUCTURE_BLOCKLIST_H

#include <algorithm>
#include <cstddef>
#include <iterator>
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

  void push_back(const T& value) { Room().push_back(value); }
  // A default element added at the end.
  T& emplace_back() { return Room().emplace_back(); }
  T& back() { return _blocks.back().back(); }

  // Moves every element to the end of out, in order, each block let go once
  // it is moved, so that the elements are held about once, not twice; the
  // list is empty after it.
  void MoveInto(std::vector<T>& out) {
    out.reserve(out.size() + size());
    for (std::vector<T>& block : _blocks) {
      for (T& element : block) out.push_back(std::move(element));
      std::vector<T>().swap(block);
    }
    _blocks.clear();
  }

  std::size_t size() const {
    return _blocks.empty() ? 0 : (_blocks.size() - 1) * kPerBlock + _blocks.back().size();
  }
  bool empty() const { return _blocks.empty(); }
  // Every block but the last holds kPerBlock.
  T& operator[](std::size_t i) { return _blocks[i / kPerBlock][i % kPerBlock]; }
  const T& operator[](std::size_t i) const { return _blocks[i / kPerBlock][i % kPerBlock]; }

  Iterator<BlockList, T> begin() { return {*this, 0}; }
  Iterator<BlockList, T> end() { return {*this, size()}; }
  Iterator<const BlockList, const T> begin() const { return {*this, 0}; }
  Iterator<const BlockList, const T> end() const { return {*this, size()}; }

 private:
  // The block that takes the next element. The first grows as a vector
  // does, so that a small list (a small file's) takes little; each later
  // one takes its whole room at once, unfilled.
  std::vector<T>& Room() {
    if (_blocks.empty() || _blocks.back().size() == kPerBlock) {
      _blocks.emplace_back();
      if (_blocks.size() > 1) _blocks.back().reserve(kPerBlock);
    }
    return _blocks.back();
  }

  std::vector<std::vector<T>> _blocks;
};

}  // namespace structure

#endif
