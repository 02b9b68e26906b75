// A vector with room for N elements inside itself: they take no heap block
// until the (N + 1)th comes, from which on all of them live in one block on
// the heap, whose address takes the room's place. The host's lists (made
// and dropped at every call, most holding a few elements) and the
// substitute host's per-object lists (a million objects with one or two
// elements each) are these.
//
//   SmallVector<Occurrence*, 1> occurrences;  // most references have one
//   occurrences.push_back(&occurrence);
//
// Elements are relocated by moving them, or copying those that cannot be
// moved: all of them to the new room in order, then the old ones destroyed
// in order. clear() keeps the room; shrink_to_fit() gives a heap block back
// when the elements fit in place again. Sizes are 32-bit.
#ifndef HOST_DETAIL_SMALLVECTOR_H
#define HOST_DETAIL_SMALLVECTOR_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace host_detail {

template <class T, std::uint32_t N>
class SmallVector {
  static_assert(N >= 1, "room for one element at least");

 public:
  using value_type = T;
  using size_type = std::size_t;
  using iterator = T*;
  using const_iterator = const T*;

  SmallVector() noexcept = default;
  SmallVector(const SmallVector& other) : SmallVector() { AppendAll(other); }
  // As free of exceptions as T's moves; those of the contract's texts and
  // handles are copies, which may throw.
  // NOLINTNEXTLINE(performance-noexcept-move-constructor)
  SmallVector(SmallVector&& other) noexcept(std::is_nothrow_move_constructible<T>::value)
      : SmallVector() {
    TakeFrom(other);
  }
  SmallVector& operator=(const SmallVector& other) {
    if (this != &other) {
      clear();
      AppendAll(other);
    }
    return *this;
  }
  // NOLINTNEXTLINE(performance-noexcept-move-constructor)
  SmallVector& operator=(SmallVector&& other) noexcept(
      std::is_nothrow_move_constructible<T>::value) {
    if (this != &other) {
      Free();
      TakeFrom(other);
    }
    return *this;
  }
  ~SmallVector() { Free(); }

  T* data() { return OnHeap() ? _storage.heap : InPlace(); }
  const T* data() const { return OnHeap() ? _storage.heap : InPlace(); }
  T* begin() { return data(); }
  T* end() { return data() + _size; }
  const T* begin() const { return data(); }
  const T* end() const { return data() + _size; }
  size_type size() const { return _size; }
  bool empty() const { return _size == 0; }
  size_type capacity() const { return _room; }
  T& operator[](size_type index) { return data()[index]; }
  const T& operator[](size_type index) const { return data()[index]; }
  T& front() { return data()[0]; }
  const T& front() const { return data()[0]; }
  T& back() { return data()[_size - 1]; }
  const T& back() const { return data()[_size - 1]; }

  void push_back(const T& value) { emplace_back(value); }
  void push_back(T&& value) { emplace_back(std::move(value)); }
  // The new element may be made from one of the vector's own.
  template <class... Args>
  T& emplace_back(Args&&... args) {
    if (_size < _room) {
      T* made = ::new (static_cast<void*>(data() + _size)) T(std::forward<Args>(args)...);
      ++_size;
      return *made;
    }
    return GrowAndEmplace(std::forward<Args>(args)...);
  }
  void pop_back() { data()[--_size].~T(); }
  // Inserts before the place; gives the place of the new element. The value
  // may be one of the vector's own.
  T* insert(T* place, const T& value) { return InsertAt(Index(place), T(value)); }
  T* insert(T* place, T&& value) { return InsertAt(Index(place), T(std::move(value))); }
  // Destroys the elements and keeps the room.
  void clear() {
    DestroyAll();
    _size = 0;
  }
  // Room for that many elements in all.
  void reserve(size_type room) {
    if (room > _room) Relocate(Checked(room));
  }
  // Gives the heap block back when the elements fit in place.
  void shrink_to_fit() {
    if (OnHeap() && _size <= N) Relocate(N);
  }

 private:
  bool OnHeap() const { return _room > N; }
  size_type Index(const T* place) const { return static_cast<size_type>(place - data()); }
  // Inserts the element, made apart from the vector, at the index.
  T* InsertAt(size_type index, T&& made) {
    if (_size == _room) Relocate(Grown());
    T* items = data();
    if (index == _size) {
      ::new (static_cast<void*>(items + _size)) T(std::move(made));
    } else {
      ::new (static_cast<void*>(items + _size)) T(std::move(items[_size - 1]));
      for (size_type i = _size - 1; i > index; --i) items[i] = std::move(items[i - 1]);
      items[index] = std::move(made);
    }
    ++_size;
    return items + index;
  }
  T* InPlace() { return std::launder(reinterpret_cast<T*>(_storage.inPlace)); }
  const T* InPlace() const { return std::launder(reinterpret_cast<const T*>(_storage.inPlace)); }
  // The room past a full one: twice as much, and four times the room in
  // place at the first step to the heap.
  std::uint32_t Grown() const {
    const std::uint64_t doubled = std::uint64_t{2} * _room;
    return Checked(doubled < std::uint64_t{4} * N ? std::uint64_t{4} * N : doubled);
  }
  static std::uint32_t Checked(std::uint64_t room) {
    if (room > UINT32_MAX) throw std::length_error("SmallVector: more than 2^32 - 1 elements");
    return static_cast<std::uint32_t>(room);
  }
  template <class... Args>
  T& GrowAndEmplace(Args&&... args) {
    const std::uint32_t room = Grown();
    T* block = std::allocator<T>().allocate(room);
    // The new element first: args may refer to an element that moves.
    ::new (static_cast<void*>(block + _size)) T(std::forward<Args>(args)...);
    MoveInto(block, room);
    return data()[_size++];
  }
  // The elements to a room of that size: in place for N, else a new block.
  void Relocate(std::uint32_t room) {
    if (room == N) {
      // The block's address lies where the elements go: taken first.
      T* block = _storage.heap;
      const std::uint32_t blockRoom = _room;
      for (std::uint32_t i = 0; i < _size; ++i)
        ::new (static_cast<void*>(InPlace() + i)) T(std::move(block[i]));
      for (std::uint32_t i = 0; i < _size; ++i) block[i].~T();
      std::allocator<T>().deallocate(block, blockRoom);
      _room = N;
      return;
    }
    MoveInto(std::allocator<T>().allocate(room), room);
  }
  // The elements moved to the block, the old ones destroyed, the old block
  // given back; the block is the vector's from then on.
  void MoveInto(T* block, std::uint32_t room) {
    T* items = data();
    for (std::uint32_t i = 0; i < _size; ++i)
      ::new (static_cast<void*>(block + i)) T(std::move(items[i]));
    DestroyAll();
    if (OnHeap()) std::allocator<T>().deallocate(_storage.heap, _room);
    _storage.heap = block;
    _room = room;
  }
  void AppendAll(const SmallVector& other) {
    reserve(other._size);
    for (const T& item : other) emplace_back(item);
  }
  // Takes the other's elements into an empty vector, its block as it is or
  // those in place one by one, and leaves it empty.
  void TakeFrom(SmallVector& other) {
    if (other.OnHeap()) {
      _storage.heap = other._storage.heap;
      _room = other._room;
      _size = other._size;
      other._room = N;
      other._size = 0;
      return;
    }
    T* items = other.InPlace();
    for (std::uint32_t i = 0; i < other._size; ++i)
      ::new (static_cast<void*>(InPlace() + i)) T(std::move(items[i]));
    _size = other._size;
    other.clear();
  }
  void DestroyAll() {
    T* items = data();
    for (std::uint32_t i = 0; i < _size; ++i) items[i].~T();
  }
  void Free() {
    DestroyAll();
    if (OnHeap()) std::allocator<T>().deallocate(_storage.heap, _room);
    _size = 0;
    _room = N;
  }

  // The elements in place, or the heap block's address once the room is
  // larger than N.
  union Storage {
    alignas(T) unsigned char inPlace[sizeof(T[N])];
    T* heap = nullptr;
  } _storage;
  std::uint32_t _size = 0;
  std::uint32_t _room = N;
};

}  // namespace host_detail

#endif
