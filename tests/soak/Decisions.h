// A scenario's decisions as the fuzz target's input, so that a failing seed
// of the soak replays in the fuzz target, whose -minimize_crash shrinks it:
// a header line that carries the limits, then the bytes from which
// ByteEntropy takes each decision as the soak's source drew it.
//
//   plmcopy-soak decisions steps=120 managers=4 references=40 chain=120 width=30 occurrences=400
//
//   soak::SeededEntropy seeded(seed);
//   soak::RecordingEntropy recording(seeded, fd);  // fd holds the header already
//   soak::Scenario(recording, limits, figures).Run();
#ifndef TESTS_SOAK_DECISIONS_H
#define TESTS_SOAK_DECISIONS_H

#include <cstddef>
#include <cstdint>
#include <string>

#include "soak/Entropy.h"
#include "soak/Scenario.h"

namespace soak {

// Draws from another source and keeps each decision's bytes; writes them
// also to a file descriptor as they are drawn, unless it is -1, so that the
// file holds every decision up to a crash.
class RecordingEntropy final : public Entropy {
 public:
  RecordingEntropy(Entropy& source, int fd) : _source(source), _fd(fd) {}
  std::uint32_t Below(std::uint32_t bound) override;
  bool Dry() const override { return _source.Dry(); }

  const std::string& Bytes() const { return _bytes; }
  // Empty while the bytes replay every decision; else why they do not.
  const std::string& Fault() const { return _fault; }

 private:
  Entropy& _source;
  int _fd;
  std::string _bytes;
  std::string _fault;
};

// The header line, newline included.
std::string DecisionsHeader(const Limits& limits);

// Whether the limits fit a header, within the bounds that keep one input of
// the fuzz target quick; the soak's own limits do.
bool DumpableLimits(const Limits& limits);

// When the input begins with a header of dumpable limits, sets the limits
// from it and moves data past it; else leaves all three as they are.
bool TakeDecisionsHeader(const std::uint8_t*& data, std::size_t& size, Limits& limits);

}  // namespace soak

#endif
