// The JSON writer: what it writes reads back into the structure it was
// given, every member that differs from its default included.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "structure/StructureFile.h"
#include "structure/StructureWriter.h"

namespace plmtest {
namespace {

// One line per member, so that a difference names the member.
std::vector<std::string> Members(const sim::ProductStructure& structure) {
  // The order of the model is kept, each reference followed by its own instances and the roots
  // last, so a reordering counts as a difference too. A field added to the model must be added
  // here, or the comparison does not see it.
  std::vector<std::string> lines;
  for (const sim::ReferenceDescription& r : structure.references) {
    // The quotes keep an alias that is the word none apart from a missing alias.
    lines.push_back(r.id + " alias=" + (r.alias ? "\"" + *r.alias + "\"" : "none") +
                    " folder=" + std::to_string(r.folderFirst) + std::to_string(r.folderSecond) +
                    " component=" + std::to_string(r.component));
    for (const sim::InstanceDescription& i : r.instances)
      lines.push_back("  " + i.id + " of " + i.of + " component=" + std::to_string(i.component));
  }
  for (const sim::RootDescription& root : structure.roots)
    lines.push_back("root " + root.reference + " in " + root.tree);
  return lines;
}

TEST(StructureWriterTest, WhatItWritesReadsBackTheSame) {
  // The aliases cover both hard forms: none at all, and one whose quotes and backslash JSON has to
  // escape. Two roots share the tree Main, while another names its own.
  const sim::ProductStructure structure =
      sim::Structure()
          .Reference("Bike", {{"Wheel.1", "Wheel"}, {"Work.1", "Work"}})
          .InstanceWithoutComponent("Work.1")
          .Reference("Wheel", {{"Hub.1", "Hub"}})
          .Alias(std::nullopt)
          .NoComponent()
          .Reference("Hub")
          .Alias("Hub \"front\" \\ 1")
          .Reference("Work")
          .Folder(false, true)
          .Reference("Spare")
          .Folder(true, false)
          .Root("Bike", "Main")
          .Root("Spare", "Main")
          .Root("Work", "(Work)")
          .Get();
  const std::string text = structure::WriteStructureJson(structure);
  sim::ProductStructure read;
  std::string error;
  // A text that does not parse ends the test here, since the comparison below needs a complete
  // model.
  ASSERT_TRUE(structure::ParseStructure(text, "written.json", read, error)) << error << "\n"
                                                                            << text;
  EXPECT_EQ(Members(read), Members(structure)) << text;
}

}  // namespace
}  // namespace plmtest
