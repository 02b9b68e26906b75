// How far a load has come, for a window that shows it and may stop it: the
// input layer tells it after each block that it takes from a file.
//
//   class Shown : public structure::LoadProgress {
//     bool Advance(const structure::LoadState& state) override {
//       ...  // state.bytes of state.size, in file state.file
//       return !stopAsked;
//     }
//   };
//   Shown shown;
//   structure::LoadStructureFile(path, structure, warnings, error, nullptr, &shown);
#ifndef STRUCTURE_LOADPROGRESS_H
#define STRUCTURE_LOADPROGRESS_H

#include <cstddef>
#include <cstdint>
#include <string>

namespace structure {

struct LoadState {
  std::uint64_t bytes = 0;  // taken from the file so far (of a compressed one, packed)
  std::uint64_t size = 0;   // the file's size, 0 where the system does not state it (a pipe)
  std::size_t file = 1;     // 1 for the file named, then each file it references, as read
  std::string path;         // the file's path
};

class LoadProgress {
 public:
  virtual ~LoadProgress() = default;
  // False asks the load to stop: it takes no more of the file and fails
  // with kLoadStopped.
  virtual bool Advance(const LoadState& state) = 0;
};

// What a load that was asked to stop fails with, after the file's path.
constexpr char kLoadStopped[] = "the load was stopped";

}  // namespace structure

#endif
