// A run of occurrences, borrowed: an occurrence's children or the
// navigator's roots. Iterated, indexed and walked backwards as a vector is;
// whoever keeps the occurrences outlives it.
#ifndef SIM_NAV_OCCURRENCESPAN_H
#define SIM_NAV_OCCURRENCESPAN_H

#include <cstddef>
#include <iterator>
#include <vector>

namespace sim {

class Occurrence;

class OccurrenceSpan {
 public:
  using const_iterator = Occurrence* const*;
  using const_reverse_iterator = std::reverse_iterator<const_iterator>;

  OccurrenceSpan() = default;
  OccurrenceSpan(Occurrence* const* first, std::size_t size) : _first(first), _size(size) {}
  // Not explicit: the navigator's roots read as an occurrence's children do.
  OccurrenceSpan(const std::vector<Occurrence*>& occurrences)
      : _first(occurrences.data()), _size(occurrences.size()) {}

  const_iterator begin() const { return _first; }
  const_iterator end() const { return _first + _size; }
  const_reverse_iterator rbegin() const { return const_reverse_iterator(end()); }
  const_reverse_iterator rend() const { return const_reverse_iterator(begin()); }
  std::size_t size() const { return _size; }
  bool empty() const { return _size == 0; }
  Occurrence* operator[](std::size_t index) const { return _first[index]; }
  Occurrence* front() const { return _first[0]; }

 private:
  Occurrence* const* _first = nullptr;
  std::size_t _size = 0;
};

}  // namespace sim

#endif
