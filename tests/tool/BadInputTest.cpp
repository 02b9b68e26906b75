// Bad input to the simulator: each kind gets one clear error line that says
// where, exit code 2, and nothing run after it; never a crash.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Program.h"
#include "sim/io/StructureFile.h"

namespace tooltest {
namespace {

using ::testing::HasSubstr;

struct Case {
  Case(const char* name_, std::optional<std::string> structure_, std::string script_,
       std::string expected_, std::vector<std::string> arguments_ = {}, std::string input_ = {},
       std::uintmax_t sparseBytes_ = 0)
      : name(name_),
        structure(std::move(structure_)),
        script(std::move(script_)),
        expected(std::move(expected_)),
        arguments(std::move(arguments_)),
        input(std::move(input_)),
        sparseBytes(sparseBytes_) {}

  const char* name;
  std::optional<std::string> structure;  // written to s.json; none: the sample
  std::string script;                    // written to run.script; empty: none
  std::string expected;                  // the error, with its place
  std::vector<std::string> arguments;    // "@s" and "@script" name the files
  std::string input;                     // standard input
  std::uintmax_t sparseBytes;            // s.json as a file of that many zero bytes
};

std::ostream& operator<<(std::ostream& out, const Case& c) { return out << c.name; }

// A structure file of those references and roots; by default one root, Bike.
std::string WithReferences(const std::string& references,
                           const std::string& roots = R"([{"reference": "Bike"}])") {
  return R"({"references": )" + references + R"(, "roots": )" + roots + "}";
}

// A chain of count references, each containing the next; the last one
// contains the first when closed.
std::string Chain(int count, bool closed) {
  std::string references = "[";
  for (int i = 0; i < count; ++i) {
    const int next = i + 1 < count ? i + 1 : 0;
    references += std::string(i ? "," : "") + R"({"id": "R)" + std::to_string(i) + "\"";
    if (i + 1 < count || closed)
      references += R"(, "instances": [{"id": "I)" + std::to_string(i) + R"(", "of": "R)" +
                    std::to_string(next) + "\"}]";
    references += "}";
  }
  return WithReferences(references + "]", R"([{"reference": "R0"}])");
}

const std::string kBike = WithReferences(
    R"([{"id": "Bike", "instances": [{"id": "Wheel.1", "of": "Wheel"}]}, {"id": "Wheel"}])");

// Bike holds Wheel.1 and Frame.1; the wheel holds Hub.1.
const std::string kHub = WithReferences(
    R"([{"id": "Bike", "instances": [{"id": "Wheel.1", "of": "Wheel"}, {"id": "Frame.1", "of": "Frame"}]},
        {"id": "Wheel", "instances": [{"id": "Hub.1", "of": "Hub"}]}, {"id": "Frame"}, {"id": "Hub"}])");

const Case kCases[] = {
    // Malformed JSON: line and column.
    {"MissingComma", "{\n  \"references\": [\n    {\"id\": \"A\"}\n    {\"id\": \"B\"}\n  ]}", "",
     "s.json:4:5: syntax error while parsing array"},
    {"TruncatedFile", R"({"references": [)", "", "s.json:1:17: syntax error"},
    {"TextAfterTheObject", kBike + "\n]", "", "s.json:2:1: syntax error"},
    {"NotUtf8", "{\"references\": [{\"id\": \"\xff\"}]}", "", "s.json:1:25: syntax error"},
    {"EmptyFile", "", "", "s.json: empty file"},
    {"OnlyBlanks", " \n\t\n", "", "s.json: empty file"},
    // Wrong types and members, by JSON path.
    {"TopLevelArray", "[]", "", "s.json: top level: must be an object, is an array"},
    {"DeeplyNestedArrays", std::string(100000, '[') + std::string(100000, ']'), "",
     "s.json: top level: must be an object, is an array"},
    {"NoRoots", R"({"references": []})", "", "s.json: top level: lacks the member \"roots\""},
    {"ReferencesNotAnArray", R"({"references": {}, "roots": []})", "",
     "s.json: references: must be an array, is an object"},
    {"IdNotAString", WithReferences(R"([{"id": "Bike"}, {"id": 7}])"), "",
     "s.json: references[1].id: must be a string, is a number"},
    {"OfNull", WithReferences(R"([{"id": "Bike", "instances": [{"id": "W", "of": null}]}])"), "",
     "s.json: references[0].instances[0].of: must be a string, is null"},
    {"InstanceWithoutOf", WithReferences(R"([{"id": "Bike", "instances": [{"id": "W"}]}])"), "",
     "s.json: references[0].instances[0]: lacks the member \"of\""},
    {"FolderOfOneFlag", WithReferences(R"([{"id": "Bike", "folder": [true]}])"), "",
     "s.json: references[0].folder: must hold two flags"},
    {"FolderFlagNotABoolean", WithReferences(R"([{"id": "Bike", "folder": [true, 1]}])"), "",
     "s.json: references[0].folder[1]: must be true or false, is a number"},
    {"ComponentNotABoolean", WithReferences(R"([{"id": "Bike", "component": "yes"}])"), "",
     "s.json: references[0].component: must be true or false, is a string"},
    {"AliasNotAString", WithReferences(R"([{"id": "Bike", "alias": 3}])"), "",
     "s.json: references[0].alias: must be a string, is a number"},
    {"TreeNotAString",
     WithReferences(R"([{"id": "Bike"}])", R"([{"reference": "Bike", "tree": true}])"), "",
     "s.json: roots[0].tree: must be a string, is a boolean"},
    {"UnknownMember", WithReferences(R"([{"id": "Bike", "instance": []}])"), "",
     "s.json: references[0].instance: unknown member"},
    {"IdWithASlash", WithReferences(R"([{"id": "Bike/1"}])"), "",
     "s.json: references[0].id: \"Bike/1\" is no id"},
    // Names that the structure does not hold.
    {"UnknownReference", WithReferences(R"([{"id": "Bike"}, {"id": "Wheel"},
        {"id": "Hub", "instances": [{"id": "Spoke.1", "of": "Spoke"}]}])"),
     "", "s.json: references[2].instances[0].of: unknown reference \"Spoke\""},
    {"InstanceOfAnInstance",
     WithReferences(R"([{"id": "Bike", "instances": [{"id": "W.1", "of": "Wheel"},
        {"id": "W.2", "of": "W.1"}]}, {"id": "Wheel"}])"),
     "", "s.json: references[0].instances[1].of: \"W.1\" is an instance, not a reference"},
    {"UnknownRoot", WithReferences(R"([{"id": "Bike"}])", R"([{"reference": "Trike"}])"), "",
     "s.json: roots[0].reference: unknown reference \"Trike\""},
    // Duplicate ids, across references and instances.
    {"ReferenceIdTwice", WithReferences(R"([{"id": "Bike"}, {"id": "Wheel"}, {"id": "Wheel"}])"),
     "", "s.json: references[2].id: duplicate id \"Wheel\", used first at references[1].id"},
    {"InstanceIdOfAReference",
     WithReferences(R"([{"id": "Bike", "instances": [{"id": "Wheel", "of": "Wheel"}]},
        {"id": "Wheel"}])"),
     "",
     "s.json: references[1].id: duplicate id \"Wheel\", used first at "
     "references[0].instances[0].id"},
    {"RootTwice",
     WithReferences(R"([{"id": "Bike"}])", R"([{"reference": "Bike"}, {"reference": "Bike"}])"), "",
     "s.json: roots[1].reference: \"Bike\" is the root of roots[0] already"},
    // References that contain themselves.
    {"ContainsItself",
     WithReferences(R"([{"id": "Bike", "instances": [{"id": "B.1", "of": "Bike"}]}])"), "",
     "s.json: references[0].instances[0].of: reference \"Bike\" contains itself: Bike -> Bike"},
    {"ContainsItselfThroughAnother",
     WithReferences(R"([{"id": "Bike", "instances": [{"id": "W.1", "of": "Wheel"}]},
        {"id": "Wheel", "instances": [{"id": "H.1", "of": "Hub"}]},
        {"id": "Hub", "instances": [{"id": "W.2", "of": "Wheel"}]}])"),
     "",
     "s.json: references[2].instances[0].of: reference \"Wheel\" contains itself: "
     "Wheel -> Hub -> Wheel"},
    // Very large files: refused unread above the limit, checked without
    // recursion below it.
    {"LargerThanTheLimit",
     std::string(),
     "",
     "s.json: larger than the limit",
     {},
     "",
     sim::kMaxStructureFileBytes + 1},
    {"LongChainClosedAtItsEnd", Chain(50000, true), "",
     "s.json: references[49999].instances[0].of: reference \"R0\" contains itself: R0 -> R1"},
    // Bad commands name their line; the run stops there, so no dump follows.
    {"UnknownCommand", kBike, "expand Bike\n\nexplode Bike\ndump\n",
     "run.script:3: unknown command \"explode\""},
    {"UnknownPath", kBike, "expand Bike/Wheel.1\ndump\n",
     "run.script:1: no occurrence at \"Bike/Wheel.1\": not built yet: expand Bike first"},
    {"UnknownPathAmongOthers", kBike, "expand Bike\nremove Bike/Wheel.1 Bike/Wheel.2\ndump\n",
     "run.script:2: no occurrence at \"Bike/Wheel.2\": Bike has no child \"Wheel.2\" (its "
     "children: Wheel.1); did you mean \"Wheel.1\"?"},
    {"PathBelowUnbuiltFathers", kHub, "expand Bike/Wheel.1/Hub.1\ndump\n",
     "run.script:1: no occurrence at \"Bike/Wheel.1/Hub.1\": not built yet: expand Bike, then "
     "Bike/Wheel.1 first"},
    {"UnknownChildBelowAnUnbuiltFather", kHub, "expand Bike\nexpand Bike/Wheel.1/Axle.1\ndump\n",
     "run.script:2: no occurrence at \"Bike/Wheel.1/Axle.1\": Bike/Wheel.1 has no child "
     "\"Axle.1\" (its children, not built yet: Hub.1)"},
    {"UnknownRootNearMiss", kBike, "collapse bike\ndump\n",
     "run.script:1: no occurrence at \"bike\": \"bike\" is no root (the roots: Bike); did you "
     "mean \"Bike\"?"},
    {"ReferenceIdForTheInstance", kHub, "expand Bike\nexpand Bike/Wheel\ndump\n",
     "run.script:2: no occurrence at \"Bike/Wheel\": Bike has no child \"Wheel\" (its children: "
     "Wheel.1, Frame.1); did you mean \"Wheel.1\"?"},
    {"FarMissHasNoSuggestion", kHub, "expand Bike\nwhy Bike/Saddle.1\ndump\n",
     "run.script:2: no occurrence at \"Bike/Saddle.1\": Bike has no child \"Saddle.1\" (its "
     "children: Wheel.1, Frame.1)\n"},
    {"EmptySegment", kBike, "children Bike//Wheel.1\ndump\n",
     "run.script:1: no occurrence at \"Bike//Wheel.1\": segment 2 is empty"},
    {"UnknownHelpTopic", kBike, "help expnad\ndump\n", "run.script:1: no command \"expnad\""},
    {"UnknownComponent", kBike, "# set\nset Spoke duplicationStatus 1\ndump\n",
     "run.script:2: unknown component \"Spoke\""},
    {"UnknownComponentNearMiss", kBike, "set wheel duplicationStatus 1\ndump\n",
     "run.script:1: unknown component \"wheel\" (a reference or instance id); did you mean "
     "\"Wheel\"?"},
    {"ValueAbove16Bits", kBike, "set Bike duplicationStatus 32768\ndump\n",
     "run.script:1: the value \"32768\" is no 16-bit integer"},
    {"ValueNotANumber", kBike, "set Bike duplicationStatus 2x\ndump\n",
     "run.script:1: the value \"2x\" is no 16-bit integer"},
    {"TooFewWords", kBike, "set Bike duplicationStatus\ndump\n",
     "run.script:1: set takes COMPONENT ATTR VALUE, not 2 words"},
    {"TooManyWords", kBike, "expand Bike Bike\ndump\n",
     "run.script:1: expand takes PATH, not 2 words"},
    {"WordsAfterQuit", kBike, "quit now\ndump\n",
     "run.script:1: quit takes no argument, not 1 word"},
    {"BadCommandOnStandardInput",
     kBike,
     "",
     "<stdin>:2: unknown command \"dumb\"",
     {"--structure", "@s"},
     "expand Bike\ndumb\ndump\n"},
    // Bad arguments.
    {"UnknownOption",
     std::nullopt,
     "",
     "unknown argument \"--structur\"",
     {"--structur", "x.json"}},
    {"OptionWithoutFile", std::nullopt, "", "--script needs a file name", {"--script"}},
    {"MissingStructureFile",
     std::nullopt,
     "",
     "missing.json: cannot open",
     {"--structure", "missing.json"}},
    {"MissingScript",
     std::nullopt,
     "",
     "missing.script: cannot open the script",
     {"--script", "missing.script"}},
    {"DemoWithAScript",
     kBike,
     "dump\n",
     "--demo plays its own scenario",
     {"--demo", "--structure", "@s", "--script", "@script"}},
};

class BadInputTest : public ::testing::TestWithParam<Case> {};

TEST_P(BadInputTest, GetsAClearErrorAndExitCode2) {
  const Case& c = GetParam();
  Scratch scratch;
  const std::string structure = (scratch.Dir() / "s.json").string();
  if (c.sparseBytes) {
    scratch.Write("s.json", "");
    std::filesystem::resize_file(structure, c.sparseBytes);
  } else if (c.structure) {
    scratch.Write("s.json", *c.structure);
  }
  const std::string script = scratch.Write("run.script", c.script);
  std::vector<std::string> arguments = c.arguments;
  if (arguments.empty()) {
    if (c.structure || c.sparseBytes) arguments = {"--structure", "@s"};
    if (!c.script.empty()) arguments.insert(arguments.end(), {"--script", "@script"});
  }
  for (std::string& argument : arguments) {
    if (argument == "@s") argument = structure;
    if (argument == "@script") argument = script;
    if (argument.rfind("missing.", 0) == 0) argument = (scratch.Dir() / argument).string();
  }
  const std::string input = scratch.Write("input", c.input);

  const ProgramRun run = RunProgram(scratch, arguments, input);
  EXPECT_EQ(run.exitCode, 2) << run.err;
  EXPECT_THAT(run.err, HasSubstr(c.expected));
  EXPECT_EQ(run.out.find("\"operation\""), std::string::npos) << "ran on after the error";
  if (c.script.empty() && c.input.empty()) {
    EXPECT_EQ(run.out, "") << "a bad structure or argument runs nothing";
  }
}

INSTANTIATE_TEST_SUITE_P(Table, BadInputTest, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace tooltest
