// A load's progress as the input layer tells it: every block of every file
// read, in order, up to each file's size; and a stop that it asks for ends
// the load as a fault of its own, whatever the file held.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Program.h"
#include "StepFiles.h"
#include "structure/LoadProgress.h"
#include "structure/ShownText.h"
#include "structure/StructureLoad.h"

namespace tooltest {
namespace {

namespace fs = std::filesystem;

// Records what it is told; asks to stop at the call numbered stopAt (from
// 1), 0 for never.
class Recorder : public structure::LoadProgress {
 public:
  explicit Recorder(std::size_t stopAt = 0) : _stopAt(stopAt) {}
  bool Advance(const structure::LoadState& state) override {
    states.push_back(state);
    return states.size() != _stopAt;
  }
  std::vector<structure::LoadState> states;

 private:
  std::size_t _stopAt;
};

// A comment that takes the text past several of the reader's blocks.
std::string Padding() { return "/* " + std::string(300000, 'x') + " */\n"; }

// top.stp, whose part sub takes its structure from sub.stp; both long.
std::string Distributed(const Scratch& scratch) {
  scratch.Write("sub.stp", StepText(Padding() + StepProduct(1, "sub") + StepProduct(2, "pin") +
                                    StepUsage(30, 1, 2, "pin_1")));
  return scratch.Write("top.stp",
                       StepText(Padding() + StepProduct(1, "top") + StepProduct(2, "sub") +
                                StepUsage(30, 1, 2, "sub_1") + StepDocument(40, 2, "sub.stp")));
}

std::string LongJson(const Scratch& scratch) {
  return scratch.Write("long.json", "{\"references\": [{\"id\": \"A\", \"alias\": \"" +
                                        std::string(300000, 'a') +
                                        "\"}], \"roots\": [{\"reference\": \"A\"}]}");
}

TEST(LoadProgressTest, EveryFileIsToldUpToItsSize) {
  Scratch scratch;
  const std::string top = Distributed(scratch);
  // A referenced file's path is its folder's joined with '/' on every system.
  const std::string sub = (scratch.Dir() / "sub.stp").generic_string();
  Recorder progress;
  sim::ProductStructure structure;
  std::vector<std::string> warnings;
  std::string error;
  ASSERT_TRUE(structure::LoadStructureFile(top, structure, warnings, error, nullptr, &progress))
      << error;
  ASSERT_EQ(structure.references.size(), 3u);
  const struct {
    std::size_t file;
    std::string path;
  } files[] = {{1, top}, {2, sub}};
  for (const auto& f : files) {
    SCOPED_TRACE(f.path);
    std::vector<structure::LoadState> told;
    for (const structure::LoadState& state : progress.states)
      if (state.file == f.file) told.push_back(state);
    ASSERT_GT(told.size(), 2u) << "a file of several blocks is told block by block";
    for (std::size_t k = 0; k < told.size(); ++k) {
      EXPECT_EQ(told[k].path, f.path);
      EXPECT_EQ(told[k].size, fs::file_size(f.path));
      if (k > 0) {
        EXPECT_GT(told[k].bytes, told[k - 1].bytes);
      }
    }
    EXPECT_EQ(told.back().bytes, fs::file_size(f.path));
  }
  // The files in the order they are read.
  EXPECT_EQ(progress.states.front().file, 1u);
  EXPECT_EQ(progress.states.back().file, 2u);
}

TEST(LoadProgressTest, AStopEndsTheLoadWithTheFileThatWasRead) {
  Scratch scratch;
  const std::string top = Distributed(scratch);
  const std::string json = LongJson(scratch);
  Recorder all;
  sim::ProductStructure unused;
  std::vector<std::string> warnings;
  std::string error;
  ASSERT_TRUE(structure::LoadStructureFile(top, unused, warnings, error, nullptr, &all));
  std::size_t firstOfSub = 1;
  while (all.states[firstOfSub - 1].file == 1) ++firstOfSub;
  const struct {
    const char* name;
    std::string path;
    std::size_t stopAt;
    std::string stoppedIn;
  } cases[] = {
      {"JSON, at once", json, 1, json},
      {"JSON, after a block", json, 2, json},
      {"STEP, after a block", top, 2, top},
      // A path that a file names is shown escaped.
      {"STEP, in the referenced file", top, firstOfSub + 1,
       structure::Escaped((scratch.Dir() / "sub.stp").generic_string(), 4096)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Recorder progress(c.stopAt);
    sim::ProductStructure structure;
    structure.references.push_back({"Kept", {}, "Kept"});
    EXPECT_FALSE(
        structure::LoadStructureFile(c.path, structure, warnings, error, nullptr, &progress));
    EXPECT_EQ(error, c.stoppedIn + ": " + structure::kLoadStopped);
    EXPECT_EQ(progress.states.size(), c.stopAt) << "nothing more is read";
    ASSERT_EQ(structure.references.size(), 1u);
    EXPECT_EQ(structure.references[0].id, "Kept");
  }
}

}  // namespace
}  // namespace tooltest
