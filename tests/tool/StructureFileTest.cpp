// The model that a structure file gives: defaults, the trees of roots, and
// the same model from the plain reader as from the full one.
#include <fstream>
#include <sstream>

#include "Program.h"
#include "structure/PlainStructureJson.h"
#include "structure/StructureFile.h"
#include "structure/StructureJson.h"
#include "support/HostTest.h"

namespace plmtest {
namespace {

sim::ProductStructure Parse(const std::string& text) {
  sim::ProductStructure structure;
  std::string error;
  EXPECT_TRUE(structure::ParseStructure(text, "test.json", structure, error)) << error;
  return structure;
}

TEST(StructureFileTest, MembersLeftOutTakeTheirDefaults) {
  const sim::ProductStructure structure = Parse(R"json({
    "references": [
      {"id": "Bike", "instances": [{"id": "Wheel.1", "of": "Wheel"},
                                   {"id": "Wheel.2", "of": "Wheel", "component": false}]},
      {"id": "Wheel", "alias": null, "folder": [true, false], "component": false},
      {"id": "Work", "alias": "Bike_Working_Area", "folder": [false, true]}],
    "roots": [{"reference": "Bike", "tree": "Main"}]})json");
  ASSERT_EQ(structure.references.size(), 3u);
  const sim::ReferenceDescription& bike = structure.references[0];
  EXPECT_EQ(bike.alias, "Bike");
  EXPECT_FALSE(bike.folderFirst);
  EXPECT_FALSE(bike.folderSecond);
  EXPECT_TRUE(bike.component);
  ASSERT_EQ(bike.instances.size(), 2u);
  EXPECT_TRUE(bike.instances[0].component);
  EXPECT_FALSE(bike.instances[1].component);
  const sim::ReferenceDescription& wheel = structure.references[1];
  EXPECT_EQ(wheel.alias, std::nullopt);
  EXPECT_TRUE(wheel.folderFirst);
  EXPECT_FALSE(wheel.folderSecond);
  EXPECT_FALSE(wheel.component);
  EXPECT_EQ(structure.references[2].alias, "Bike_Working_Area");
  EXPECT_TRUE(structure.references[2].folderSecond);
}

// Every field of the model, one line a reference or root.
std::string Shown(const sim::ProductStructure& structure) {
  std::ostringstream out;
  for (const sim::ReferenceDescription& reference : structure.references) {
    out << reference.id << " alias=" << (reference.alias ? "'" + *reference.alias + "'" : "none")
        << " folder=" << reference.folderFirst << reference.folderSecond
        << " component=" << reference.component << " instances:";
    for (const sim::InstanceDescription& instance : reference.instances)
      out << ' ' << instance.id << '/' << instance.of << '/' << instance.component;
    out << '\n';
  }
  for (const sim::RootDescription& root : structure.roots)
    out << "root " << root.reference << " in " << root.tree << '\n';
  return out.str();
}

// The full reader's model, or "refused: ..." with its fault.
std::string FullRead(const std::string& text) {
  std::string error;
  sim::ProductStructure structure;
  if (!structure::ReadFullStructure(text, "t.json", structure, error)) return "refused: " + error;
  return Shown(structure);
}

// Every member of the file kind and its forms, with blanks of each kind.
const char kPlain[] =
    " {\"roots\":[{\"tree\":\"Main\",\"reference\":\"Bike\"},{\"reference\":\"Spare\"}],\n"
    "\t\"references\" : [ {\"instances\":[{\"of\":\"Wheel\",\"id\":\"W.1\"},\r\n"
    "  {\"id\":\"W.2\",\"of\":\"Wheel\",\"component\":false}],\"id\":\"Bike\"},\n"
    "  {\"id\":\"Wheel\",\"alias\":null,\"folder\":[true,false],\"component\":false},\n"
    "  {\"alias\":\"Spare part\",\"id\":\"Spare\",\"folder\":[ false , true ],\"instances\":[]}]} ";

TEST(PlainStructureTest, FilesOfThePlainFormGiveTheFullReadersModel) {
  std::vector<std::string> texts{kPlain};
  for (const std::string& path :
       {tooltest::ToolData("bicycle.json"), tooltest::ToolData("folders.json"),
        tooltest::ToolData("../../../examples/cargo-bike.json")}) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    texts.push_back(text.str());
  }
  for (const std::string& text : texts) {
    SCOPED_TRACE(text.substr(0, 60));
    sim::ProductStructure plain;
    ASSERT_TRUE(structure::ReadPlainStructure(text, plain));
    EXPECT_EQ(Shown(plain), FullRead(text));
  }
}

// Each byte of a plain text deleted, doubled or replaced: whatever the plain
// reader still takes, the full reader takes the same; the rest it leaves.
TEST(PlainStructureTest, EveryTextThatThePlainReaderTakesTheFullReaderTakesAlike) {
  const std::string plain = kPlain;
  static const char kBytes[] = "\"\\{}[],: \t\nx0-nfte\x7F\x80\xEF\0";
  const std::string replacements(kBytes, sizeof kBytes - 1);
  std::size_t taken = 0;
  std::size_t tried = 0;
  for (std::size_t i = 0; i < plain.size(); ++i) {
    std::vector<std::string> texts{plain.substr(0, i) + plain.substr(i + 1),
                                   plain.substr(0, i + 1) + plain.substr(i)};
    for (const char c : replacements) texts.push_back(plain.substr(0, i) + c + plain.substr(i + 1));
    for (const std::string& text : texts) {
      ++tried;
      sim::ProductStructure structure;
      if (!structure::ReadPlainStructure(text, structure)) continue;
      ++taken;
      ASSERT_EQ(Shown(structure), FullRead(text)) << "at " << i << ": " << text;
    }
  }
  // Blanks added and changed, ids and texts of other letters.
  EXPECT_GT(taken, tried / 10);
  EXPECT_LT(taken, tried / 2);
}

// What the plain reader leaves, the full reader reads: escapes, non-ASCII
// text, a byte order mark; and it tells the faults.
TEST(PlainStructureTest, OtherTextIsReadOrRefusedByTheFullReader) {
  struct Case {
    const char* name;
    std::string text;
    std::string expected;  // the first reference's id, or the error
  };
  const std::string tail = R"(, "roots": [{"reference": "Bike"}]})";
  const Case cases[] = {
      {"an escape", R"({"references": [{"id": "B\u0069ke"}])" + tail, "Bike"},
      {"non-ASCII text", R"({"references": [{"id": "Bike", "alias": "V\u00e9lo"}])" + tail, "Bike"},
      {"a byte order mark",
       "\xEF\xBB\xBF"
       R"({"references": [{"id": "Bike"}])" +
           tail,
       "Bike"},
      {"a member twice", R"({"references": [{"id": "Bike", "id": "Bike"}])" + tail,
       "t.json: references[0].id: a second member named \"id\" in one object"},
      {"an unknown member", R"({"references": [{"id": "Bike", "size": 1}])" + tail,
       "t.json: references[0].size: unknown member; expected one of id, instances, alias, "
       "folder, component"},
      {"a number for a flag", R"({"references": [{"id": "Bike", "component": 1}])" + tail,
       "t.json: references[0].component: must be true or false, is a number"},
      {"an id that is none", R"({"references": [{"id": "B/ke"}])" + tail,
       "t.json: references[0].id: \"B/ke\" is no id: an id holds no '/', which joins the ids of "
       "a path"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sim::ProductStructure plain;
    EXPECT_FALSE(structure::ReadPlainStructure(c.text, plain));
    sim::ProductStructure structure;
    std::string error;
    if (structure::ParseStructure(c.text, "t.json", structure, error))
      EXPECT_EQ(structure.references.at(0).id, c.expected);
    else
      EXPECT_EQ(error, c.expected);
  }
}

class StructureLoadTest : public HostTest {};

// Roots that name a tree share it; a root without one gets a tree of its own,
// distinct even from a tree named like it.
TEST_F(StructureLoadTest, RootsShareNamedTreesAndOthersGetTheirOwn) {
  host.Load(Parse(R"json({
    "references": [{"id": "A"}, {"id": "B"}, {"id": "C"}, {"id": "D"}],
    "roots": [{"reference": "A", "tree": "Main"}, {"reference": "B"},
              {"reference": "C", "tree": "Main"}, {"reference": "D", "tree": "(B)"}]})json"));
  ASSERT_EQ(Navigator().Trees().size(), 3u);
  EXPECT_EQ(&host.At("A").Tree(), &host.At("C").Tree());
  EXPECT_NE(&host.At("B").Tree(), &host.At("D").Tree());
  EXPECT_NE(&host.At("B").Tree(), &host.At("A").Tree());
  EXPECT_EQ(Navigator().Roots().size(), 4u);
}

}  // namespace
}  // namespace plmtest
