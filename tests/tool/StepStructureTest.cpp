// STEP assemblies loaded into the host and expanded through the navigator as
// a user opens them, with the manager subscribed: the shipped files of
// examples/step, and small files of our own for the naming rules and for
// distributed assemblies.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Program.h"
#include "structure/StepStructure.h"
#include "structure/StructureLoad.h"
#include "support/CaseName.h"
#include "support/ManagerTest.h"

namespace plmtest {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::Eq;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Pointee;

std::string Example(const std::string& name) { return std::string(STEP_EXAMPLES) + "/" + name; }
std::string Data(const std::string& name) { return std::string(TOOL_DATA) + "/step/" + name; }

class StepStructureTest : public ManagerTest {
 protected:
  // Loads the file into the host and makes the manager for its first tree.
  void Load(const std::string& path) {
    std::string error;
    ASSERT_TRUE(structure::LoadStructureFile(path, structure, warnings, error)) << error;
    host.Load(structure);
    MakeManager();
  }

  // Expands every occurrence breadth first, each through the host's expand
  // services; gives the paths of all occurrences in that order.
  std::vector<std::string> ExpandAll() {
    std::vector<sim::Occurrence*> pending(Navigator().Roots().begin(), Navigator().Roots().end());
    std::vector<std::string> paths;
    for (std::size_t next = 0; next < pending.size(); ++next) {
      const std::string path = pending[next]->Path();
      paths.push_back(path);
      host.Expand(path);
      for (sim::Occurrence* child : host.At(path).Children()) pending.push_back(child);
    }
    return paths;
  }

  // How many occurrences show each reference.
  static std::map<std::string, int> Places(const std::vector<std::string>& paths, sim::Host& host) {
    std::map<std::string, int> places;
    for (const std::string& path : paths) ++places[host.At(path).Reference().Id()];
    return places;
  }

  std::vector<std::string> ReferenceIds() const {
    std::vector<std::string> ids;
    for (const sim::ReferenceDescription& reference : structure.references)
      ids.push_back(reference.id);
    return ids;
  }

  sim::ProductStructure structure;
  std::vector<std::string> warnings;
};

// as1, path by path: instances under their assembly in the file's order, and
// the shared sub-assemblies at every place; every pair joins the operation.
TEST_F(StepStructureTest, As1ExpandsToTheTreeTheFileDescribes) {
  Load(Example("as1-oc-214.stp"));
  const std::vector<std::string> paths = ExpandAll();
  const std::string bracket1 = "as1/l-bracket-assembly_1";
  const std::string bracket2 = "as1/l-bracket-assembly_2";
  std::vector<std::string> expected = {"as1",
                                       "as1/rod-assembly_1",
                                       bracket1,
                                       "as1/plate_1",
                                       bracket2,
                                       "as1/rod-assembly_1/nut_1",
                                       "as1/rod-assembly_1/nut_2",
                                       "as1/rod-assembly_1/rod_1"};
  for (const std::string& bracket : {bracket1, bracket2}) {
    for (const char* bolts :
         {"/nut-bolt-assembly_1", "/nut-bolt-assembly_2", "/nut-bolt-assembly_3"})
      expected.push_back(bracket + bolts);
    expected.push_back(bracket + "/l-bracket_1");
  }
  for (const std::string& bracket : {bracket1, bracket2})
    for (const char* bolts :
         {"/nut-bolt-assembly_1", "/nut-bolt-assembly_2", "/nut-bolt-assembly_3"}) {
      expected.push_back(bracket + bolts + "/bolt_1");
      expected.push_back(bracket + bolts + "/nut_3");
    }
  EXPECT_THAT(paths, ElementsAreArray(expected));
  EXPECT_EQ(Places(paths, host)["nut"], 8);
  EXPECT_EQ(Places(paths, host)["nut-bolt-assembly"], 6);
  EXPECT_EQ(structure.references.size(), 9u);
  EXPECT_EQ(Pairs().size(), 14u);  // 13 instances and the root
  EXPECT_THAT(Component("nut").Alias(), Pointee(Eq("nut")));
}

struct ExampleCase {
  const char* name;
  const char* file;
  const char* root;
  std::size_t occurrences;
  std::map<std::string, int> places;  // some references and their places
  std::vector<const char*> paths;     // some occurrences that must be there
};

std::ostream& operator<<(std::ostream& out, const ExampleCase& c) { return out << c.name; }

const ExampleCase kExamples[] = {
    {"As1FromAnotherSystem",
     "as1_pe_203.stp",
     "AS1_PE_ASM",
     28,
     {{"NUT", 8}, {"NUT_BOLT_ASSEMBLY_ASM", 6}, {"L_BRACKET_ASSEMBLY_ASM", 2}},
     // Instances all named alike, identifiers bare numbers: reference and k.
     // The file's first NUT usage is the one inside NUT_BOLT_ASSEMBLY_ASM.
     {"AS1_PE_ASM/PLATE.1", "AS1_PE_ASM/ROD_ASM.1/NUT.2", "AS1_PE_ASM/ROD_ASM.1/NUT.3",
      "AS1_PE_ASM/L_BRACKET_ASSEMBLY_ASM.2/NUT_BOLT_ASSEMBLY_ASM.3/NUT.1"}},
    {"NamesWithBlanks",
     "dm1-oc-214.stp",
     "l-bracket_assembly",
     11,
     {{"nut", 3}, {"bolt", 3}, {"nut-bolt_assembly", 3}},
     {"l-bracket_assembly/nut-bolt_assembly.3/bolt.1", "l-bracket_assembly/l-bracket.1"}},
    {"DistributedOverThirteenFiles",
     "s1_pe_214/s1_pe_214.stp",
     "S1_PE_TOP",
     17,
     {{"FOOT_ASM", 2}, {"FOOT_BACK", 2}, {"TAIL_ASM", 1}},
     // Each sub-assembly's parts come from the sub-assembly's own file.
     {"S1_PE_TOP/MAINBODY_ASM.1/MAIN_BODY_BACK.1", "S1_PE_TOP/MAINBODY_ASM.1/MAIN_BODY_FRONT.1",
      "S1_PE_TOP/HEAD_ASM.1/HEAD_BACK.1", "S1_PE_TOP/TAIL_ASM.1/TAIL_TURBINE.1",
      "S1_PE_TOP/FOOT_ASM.2/FOOT_FRONT.1"}},
};

class StepExampleTest : public StepStructureTest,
                        public ::testing::WithParamInterface<ExampleCase> {};

TEST_P(StepExampleTest, ExpandsToTheTreeTheFileDescribes) {
  const ExampleCase& c = GetParam();
  Load(Example(c.file));
  EXPECT_THAT(warnings, IsEmpty());
  ASSERT_EQ(structure.roots.size(), 1u);
  EXPECT_EQ(structure.roots[0].reference, c.root);
  const std::vector<std::string> paths = ExpandAll();
  EXPECT_EQ(paths.size(), c.occurrences);
  const std::map<std::string, int> places = Places(paths, host);
  for (const auto& [reference, count] : c.places) {
    const auto found = places.find(reference);
    EXPECT_TRUE(found != places.end() && found->second == count) << reference;
  }
  for (const char* path : c.paths) EXPECT_NE(host.Find(path), nullptr) << path;
  // Every file is read once and every product is one reference: no id
  // needed a suffix.
  for (const std::string& id : ReferenceIds()) EXPECT_EQ(id.find('~'), std::string::npos) << id;
  EXPECT_FALSE(Pairs().empty());
}

INSTANTIATE_TEST_SUITE_P(Examples, StepExampleTest, ::testing::ValuesIn(kExamples), CaseName());

// Every file shipped loads on its own, the parts of s1 too: a file of one
// part is one root without children.
TEST(StepFilesTest, EveryShippedFileLoads) {
  std::size_t files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(STEP_EXAMPLES)) {
    if (entry.path().extension() != ".stp") continue;
    ++files;
    const std::string path = entry.path().string();
    sim::ProductStructure structure;
    std::vector<std::string> warnings;
    std::string error;
    ASSERT_TRUE(structure::LoadStructureFile(path, structure, warnings, error)) << error;
    EXPECT_THAT(warnings, IsEmpty()) << path;
    ASSERT_EQ(structure.roots.size(), 1u) << path;
    if (path.find("_prt.stp") != std::string::npos) {
      EXPECT_EQ(structure.references.size(), 1u) << path;
      EXPECT_TRUE(structure.references[0].instances.empty()) << path;
    } else {
      EXPECT_GT(structure.references.size(), 1u) << path;
    }
  }
  EXPECT_EQ(files, 16u);
}

// The aliases keep the names as the file writes them, also where they are
// not the ids.
TEST_F(StepStructureTest, AliasesAreTheProductNames) {
  Load(Example("dm1-oc-214.stp"));
  EXPECT_THAT(Component("l-bracket_assembly").Alias(), Pointee(Eq("l-bracket assembly")));
  EXPECT_THAT(Component("nut-bolt_assembly").Alias(), Pointee(Eq("nut-bolt-assembly")));
}

// Every rule of the ids in one file: an empty product id, two products of
// one id, a product of neither id nor name, blanks and '/'; instance names
// that repeat or are a reference's id, identifiers that are or are not bare
// numbers.
TEST_F(StepStructureTest, IdsFollowTheRulesAndAreUnique) {
  Load(Data("names.stp"));
  EXPECT_THAT(ReferenceIds(), ElementsAre("Top_Assembly", "bolt", "bolt~2", "product", "a_b_c"));
  EXPECT_EQ(structure.references[0].alias, "Top Assembly");
  EXPECT_EQ(structure.references[2].alias, "Long bolt");
  EXPECT_EQ(structure.references[4].alias, "a/b c");
  std::vector<std::string> instances;
  for (const sim::InstanceDescription& instance : structure.references[0].instances)
    instances.push_back(instance.id + " of " + instance.of);
  EXPECT_THAT(instances, ElementsAre("bolt.1 of bolt", "bolt~2.1 of bolt~2", "A-7 of bolt",
                                     "product.1 of product", "a_b_c.1 of a_b_c", "bolt.3 of bolt",
                                     "nut_1 of product"));
  ASSERT_EQ(structure.roots.size(), 1u);
  ExpandAll();
  EXPECT_NE(host.Find("Top_Assembly/bolt~2.1"), nullptr);
  EXPECT_NE(host.Find("Top_Assembly/nut_1"), nullptr);
}

// A material has neither children nor a shape: a reference, but no root; a
// part that no assembly uses is a root of its own.
TEST_F(StepStructureTest, RootsLeaveOutProductsWithoutChildrenOrShape) {
  Load(Data("material.stp"));
  EXPECT_THAT(ReferenceIds(), ElementsAre("frame", "tube", "steel", "spare"));
  std::vector<std::string> roots;
  for (const sim::RootDescription& root : structure.roots) roots.push_back(root.reference);
  EXPECT_THAT(roots, ElementsAre("frame", "spare"));
  EXPECT_EQ(Navigator().Trees().size(), 2u);
  EXPECT_THAT(ExpandAll(), ElementsAre("frame", "spare", "frame/tube.1", "frame/tube.2"));
}

// A sub-assembly's file is hung under the definition that names it, once for
// both places; a part's own file leaves it a leaf without a word; a missing
// file gets a warning, and so does a file that a link in the folder takes
// out of it (top.stp names "../outside.stp": it is looked for by its base
// name in the folder, where outside.stp links to the one above).
TEST_F(StepStructureTest, DistributedFilesAreHungUnderTheirProducts) {
  namespace fs = std::filesystem;
  tooltest::Scratch scratch;
  const fs::path folder = scratch.Dir() / "distributed";
  fs::create_directory(folder);
  for (const char* file : {"top.stp", "sub.stp", "pin.stp"})
    fs::copy_file(Data(std::string("distributed/") + file), folder / file);
  fs::copy_file(Data("outside.stp"), scratch.Dir() / "outside.stp");
  std::error_code linked;
  fs::create_symlink("../outside.stp", folder / "outside.stp", linked);
  // Windows makes symbolic links only with a privilege that tests lack.
  if (linked) GTEST_SKIP() << "no symbolic link here: " << linked.message();
  Load((folder / "top.stp").string());
  EXPECT_THAT(ReferenceIds(), ElementsAre("top", "sub", "gone", "pin", "ext", "washer"));
  EXPECT_THAT(ExpandAll(), ElementsAre("top", "top/sub.1", "top/sub.2", "top/gone.1", "top/pin.1",
                                       "top/ext.1", "top/sub.1/pin.2", "top/sub.1/pin.3",
                                       "top/sub.2/pin.2", "top/sub.2/pin.3", "top/ext.1/washer.1"));
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_THAT(warnings[0], HasSubstr("top.stp: product gone (#32): cannot open the referenced "
                                     "file"));
  EXPECT_THAT(warnings[0], HasSubstr("gone.stp"));
  EXPECT_THAT(warnings[0], HasSubstr("stays a leaf"));
  EXPECT_THAT(warnings[1], HasSubstr("top.stp: product ext (#52): reads the referenced file " +
                                     (fs::canonical(scratch.Dir()) / "outside.stp").string() +
                                     " from outside the folder"));
}

// A file's kind is its content where the content tells; the name where it
// does not.
TEST_F(StepStructureTest, TheKindIsToldByTheContent) {
  EXPECT_EQ(structure::KindOfStructure("a.json", "\xEF\xBB\xBF\n ISO-10303-21;\nHEADER;"),
            structure::StructureKind::Step);
  EXPECT_EQ(structure::KindOfStructure("a.json", "{\"references\": []}"),
            structure::StructureKind::Json);
  EXPECT_EQ(structure::KindOfStructure("a.stp", " {\"references\": []}"),
            structure::StructureKind::Json);
  EXPECT_EQ(structure::KindOfStructure("A.STP", "ISO-10303-2"), structure::StructureKind::Step);
  EXPECT_EQ(structure::KindOfStructure("a.step", ""), structure::StructureKind::Step);
  EXPECT_EQ(structure::KindOfStructure("a.stp.json", "ISO"), structure::StructureKind::Json);
}

// Text already read: documents are looked for beside the source it names.
TEST_F(StepStructureTest, TextIsReadAsAFileBesideItsSource) {
  std::string error;
  const std::string text = tooltest::ReadFile(Data("distributed/sub.stp"));
  ASSERT_TRUE(
      structure::ParseStepStructure(text, Data("distributed/sub.stp"), structure, warnings, error))
      << error;
  EXPECT_THAT(ReferenceIds(), ElementsAre("sub", "pin"));
  EXPECT_THAT(warnings, IsEmpty());
}

}  // namespace
}  // namespace plmtest
