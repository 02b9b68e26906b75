// Bad input to the simulator: each kind gets one clear error line that says
// where, exit code 2, and nothing run after it; never a crash. Hostile input
// among it (control characters, endless lines, numbers out of range, text
// of any length) is shown escaped and cut, so the error stays one line.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Program.h"
#include "structure/InputFile.h"

namespace tooltest {
namespace {

using ::testing::HasSubstr;

// One row of the table: the files, arguments and standard input to give the program, and a piece
// of the error they must lead to. With arguments left empty, the test builds the command line from
// structure and script; otherwise it uses the arguments as given, and a file is passed only if one
// of them names it. A sparseBytes above zero takes precedence over structure, and inputFrom over
// input.
struct Case {
  // The defaults let most rows be a short braced list of name, structure, script and error. For
  // structure, a string without text and nullopt differ: the string still writes an s.json and
  // passes it, while nullopt does neither.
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

  // Points at the literal in the row, which lives as long as the program. It becomes part of the
  // test's name, so GoogleTest needs it unique within the table and made of letters, digits and
  // underscores.
  const char* name;
  std::optional<std::string> structure;  // written to s.json; none: the sample
  std::string script;                    // written to run.script; empty: none
  std::string expected;                  // the error, with its place
  std::vector<std::string> arguments;    // "@s" and "@script" name the files
  std::string input;                     // standard input
  std::uintmax_t sparseBytes;            // s.json as a file of that many zero bytes
  std::string inputFrom;                 // standard input from this path; "@dir": a folder

  // Sets the one field that the constructor does not take, for rows whose standard input must be
  // something other than a file of given text. Returning the row lets the call be chained to a
  // temporary inside kCases; the array element is then copied from it before the temporary ends.
  Case& InputFrom(std::string path) {
    inputFrom = std::move(path);
    return *this;
  }
};

// GoogleTest finds this through the namespace of Case and prints the name when a row fails,
// instead of a dump of the object's bytes.
std::ostream& operator<<(std::ostream& out, const Case& c) { return out << c.name; }

// The error text on POSIX systems, or on Windows, where the system's own
// part of it differs.
constexpr const char* BySystem([[maybe_unused]] const char* posix,
                               [[maybe_unused]] const char* windows) {
#if defined(_WIN32)
  return windows;
#else
  return posix;
#endif
}

// A structure file of those references and roots; by default one root, Bike.
std::string WithReferences(const std::string& references,
                           const std::string& roots = R"([{"reference": "Bike"}])") {
  // Both texts go in unescaped and unchecked, because rows pass values of the wrong type on
  // purpose. Rows that expect a column depend on the exact spacing here: in
  // NumberBelowTheDoubleRange 73 characters come before -1e400, hence the 1:74 in its error.
  return R"({"references": )" + references + R"(, "roots": )" + roots + "}";
}

// A chain of count references, each containing the next; the last one
// contains the first when closed.
std::string Chain(int count, bool closed) {
  // Chain(2, false) gives R0 with an instance I0 of R1, and R1 without instances. Chain(2, true)
  // also gives R1 an instance I1 of R0, which closes the loop. The text grows in a plain loop, so
  // a count of 50000 needs no deep stack here.
  std::string references = "[";
  for (int i = 0; i < count; ++i) {
    // The last reference wraps round to R0; that value is used only when the chain is closed.
    const int next = i + 1 < count ? i + 1 : 0;
    references += std::string(i ? "," : "") + R"({"id": "R)" + std::to_string(i) + "\"";
    // The last reference of an open chain gets no instances member at all, rather than an empty
    // array.
    if (i + 1 < count || closed)
      references += R"(, "instances": [{"id": "I)" + std::to_string(i) + R"(", "of": "R)" +
                    std::to_string(next) + "\"}]";
    references += "}";
  }
  return WithReferences(references + "]", R"([{"reference": "R0"}])");
}

// References R0 to R(count-1), each a root.
std::string ManyRoots(int count) {
  // Both arrays grow in step from the same ids. ManyRoots(2) gives the references R0 and R1, both
  // without instances, and a root for each of them. With 2000 roots, a mistyped path has 2000
  // names it could be compared with.
  std::string references = "[";
  std::string roots = "[";
  for (int i = 0; i < count; ++i) {
    // The quotes are part of the text, since it is pasted into both arrays as a JSON string.
    const std::string id = "\"R" + std::to_string(i) + "\"";
    references += std::string(i ? "," : "") + R"({"id": )" + id + "}";
    roots += std::string(i ? "," : "") + R"({"reference": )" + id + "}";
  }
  return WithReferences(references + "]", roots + "]");
}

// The path of the deepest occurrence of Chain(count, false).
std::string ChainPath(int count) {
  std::string path = "R0";
  // The root goes by its reference id and each level below by its instance id, so ChainPath(3) is
  // R0/I0/I1. The ids must stay in step with those that Chain writes.
  for (int i = 0; i + 1 < count; ++i) path += "/I" + std::to_string(i);
  return path;
}

// Just enough structure to have a root and one child to name. The strings here are initialised in
// the order of their definitions, so this one and kHub must stay above kCases, which copies them.
const std::string kBike = WithReferences(
    R"([{"id": "Bike", "instances": [{"id": "Wheel.1", "of": "Wheel"}]}, {"id": "Wheel"}])");

// Bike holds Wheel.1 and Frame.1; the wheel holds Hub.1.
const std::string kHub = WithReferences(
    R"([{"id": "Bike", "instances": [{"id": "Wheel.1", "of": "Wheel"}, {"id": "Frame.1", "of": "Frame"}]},
        {"id": "Wheel", "instances": [{"id": "Hub.1", "of": "Hub"}]}, {"id": "Frame"}, {"id": "Hub"}])");

// The text as UTF-16 with its byte-order mark, as an editor saves
// "Unicode" text: little-endian (FF FE) or big-endian (FE FF); ASCII only.
std::string Utf16(const std::string& text, bool bigEndian) {
  std::string encoded = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (const char c : text) {
    encoded += bigEndian ? '\0' : c;
    encoded += bigEndian ? c : '\0';
  }
  return encoded;
}

// The simulator's stated limit of a line of commands.
constexpr std::size_t kLineLimit = std::size_t{1} << 20;

// Text with NUL bytes in it, which a literal alone would end at.
template <std::size_t N>
std::string Bytes(const char (&text)[N]) {
  // N includes the NUL that ends every literal, so N - 1 is the text alone: for "a\0b" N is 4 and
  // the result is the three bytes a, NUL and b. A digit straight after \0 would be read as part of
  // the octal escape.
  return std::string(text, N - 1);
}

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
    {"EmptyRoots", WithReferences(R"([{"id": "Bike"}])", "[]"), "", "s.json: roots: no copy roots"},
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
     structure::kMaxJsonFileBytes + 1},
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
    // Hostile structure files: numbers out of range with their place,
    // members named twice with the path of the second, ids that a script
    // could not name, and text of any length shown escaped and cut.
    {"NumberAboveTheDoubleRange",
     "{\"references\": [\n  {\"id\": \"Bike\", \"folder\": [1e309, false]}],\n"
     " \"roots\": [{\"reference\": \"Bike\"}]}",
     "", "s.json:2:29: the number 1e309 is outside the range of a double"},
    {"NumberBelowTheDoubleRange",
     WithReferences(R"([{"id": "Bike"}])", R"([{"reference": "Bike", "tree": -1e400}])"), "",
     "s.json:1:74: the number -1e400 is outside the range of a double"},
    {"IntegerOfFourHundredDigits", WithReferences("[{\"id\": 1" + std::string(400, '0') + "}]"), "",
     "s.json:1:24: the number 10000000000"},
    {"MemberTwice", WithReferences(R"([{"id": "Bike"}, {"id": "Wheel", "instances": [
        {"id": "W.1", "of": "Bike", "of": "Wheel"}]}])"),
     "", "s.json: references[1].instances[0].of: a second member named \"of\" in one object"},
    {"TopLevelMemberTwice", R"({"references": [], "roots": [], "roots": []})", "",
     "s.json: roots: a second member named \"roots\" in one object"},
    // What a value that is no structure holds is passed over unread.
    {"MemberTwiceDeepInArrays",
     std::string(100000, '[') + R"({"a": 1, "a": 2})" + std::string(100000, ']'), "",
     "s.json: top level: must be an object, is an array"},
    {"NulInAnId", WithReferences(R"([{"id": "Bi\u0000ke"}])"), "",
     "s.json: references[0].id: \"Bi\\u0000ke\" is no id: an id holds no control character"},
    {"NewlineAndTerminalEscapeInAnId",
     WithReferences(R"([{"id": "Bike", "instances": [{"id": "W\nheel\u001b[2J", "of": "Bike"}]}])"),
     "", "s.json: references[0].instances[0].id: \"W\\nheel\\u001b[2J\" is no id"},
    {"IdBeginningWithHash", WithReferences(R"([{"id": "Bike"}, {"id": "#Wheel"}])"), "",
     "s.json: references[1].id: \"#Wheel\" is no id: an id does not begin with '#'"},
    {"IdOverTheLengthLimit", WithReferences("[{\"id\": \"" + std::string(1025, 'a') + "\"}]"), "",
     "s.json: references[0].id: \"" + std::string(200, 'a') +
         "\"... (1025 bytes) is no id: 1025 bytes, longer than the limit of 1024 for an id"},
    {"IdAtTheLengthLimitLoads",
     WithReferences("[{\"id\": \"" + std::string(1024, 'a') + "\"}]",
                    "[{\"reference\": \"" + std::string(1024, 'a') + "\"}]"),
     "dumb\n", "run.script:1: unknown command \"dumb\""},
    {"ControlCharacterInAMemberName", WithReferences(R"([{"id": "Bike", "x\u0001": 1}])"), "",
     "s.json: references[0].x\\u0001: unknown member"},
    {"UnclosedStringOfAMegabyte", R"({"references": [{"id": ")" + std::string(1 << 20, 'a'), "",
     "missing closing quote; last read: '\\\"aaaa"},
    // Hostile scripts: input that cannot be read or has no end, words with
    // control characters, marks and non-ASCII blanks, and very long words.
    // A POSIX system opens a folder and fails to read it; Windows refuses
    // to open it as a script, and names its own reason for the read.
    Case("StandardInputFromAFolder", kBike, "",
         BySystem("<stdin>:1: cannot read: Is a directory", "<stdin>:1: cannot read: "),
         {"--structure", "@s"})
        .InputFrom("@dir"),
    {"ScriptIsAFolder",
     kBike,
     "",
     BySystem(":1: cannot read: Is a directory", "folder: cannot open the script: "),
     {"--structure", "@s", "--script", "@dir"}},
#if !defined(_WIN32)  // Windows has no device without end
    {"ScriptWithoutLineEnd",
     kBike,
     "",
     "/dev/zero:1: a line longer than the limit of 1 MiB",
     {"--structure", "@s", "--script", "/dev/zero"}},
#endif
    {"LineOverTheLimit", kBike, "expand Bike\n" + std::string(kLineLimit + 1, 'x') + "\ndump\n",
     "run.script:2: a line longer than the limit of 1 MiB"},
    {"LineAtTheLimit", kBike, "# " + std::string(kLineLimit - 2, 'x') + "\ndumb\n",
     "run.script:2: unknown command \"dumb\""},
    {"NulInAWord", kBike, Bytes("expand Bike\0x\ndump\n"),
     "run.script:1: the word \"Bike\\u0000x\" holds a control character"},
    {"NulInAnAttributeName", kBike, Bytes("set Bike duplicationStatus\0ignored 7\ndump\n"),
     "run.script:1: the word \"duplicationStatus\\u0000ignored\" holds a control character"},
    {"TerminalEscapeInAWord", kBike, "expand \x1b[2J\ndump\n",
     "run.script:1: the word \"\\u001b[2J\" holds a control character"},
    {"ByteOrderMarkAtTheStart", kBike,
     "\xEF\xBB\xBF"
     "expand Bike\ndumb\n",
     "run.script:2: unknown command \"dumb\""},
    {"ByteOrderMarkLater", kBike,
     "expand Bike\n\xEF\xBB\xBF"
     "dump\n",
     "run.script:2: unknown command \"\\ufeffdump\""},
    {"NoBreakSpaceBetweenWords", kBike,
     "expand\xC2\xA0"
     "Bike\ndump\n",
     "run.script:1: unknown command \"expand\\u00a0Bike\""},
    {"BytesThatAreNoUtf8", kBike, "expand Bike/\xFF\xFE\ndump\n",
     "run.script:1: no occurrence at \"Bike/\\xff\\xfe\": Bike has no child \"\\xff\\xfe\""},
    {"WordOfHalfAMegabyte", kBike, std::string(500000, 'x') + "\ndump\n",
     "run.script:1: unknown command \"" + std::string(200, 'x') +
         "\"... (500000 bytes); type help"},
    // Near misses and unbuilt paths stay cheap and short however long the
    // word and however deep the path: no hang, one short line.
    {"LongWordAmongManyRoots", ManyRoots(2000), "expand " + std::string(kLineLimit - 7, 'x') + "\n",
     "run.script:1: no occurrence at \"xxxxxxxx"},
    {"LongComponentAmongManyRoots", ManyRoots(2000),
     "set " + std::string(500000, 'x') + " duplicationStatus 1\n", "unknown component \"xxxxxxxx"},
    {"DeepPathNotBuilt", Chain(20000, false), "expand " + ChainPath(20000) + "\n",
     "then each level below down to R0/I0/I1/I2/"},
    // Text saved as UTF-16, which no reader takes: one line that says so.
    {"ScriptInUtf16", kBike, Utf16("expand Bike\r\ndump\r\n", false),
     "run.script:1: UTF-16 text (it begins with the byte-order mark FF FE): save the script as "
     "UTF-8\n"},
    {"JsonInUtf16", Utf16(kBike, false), "",
     "s.json: UTF-16 text (it begins with the byte-order mark FF FE): save the file as UTF-8\n"},
    {"StepInUtf16",
     Utf16("ISO-10303-21;\r\nHEADER;\r\nENDSEC;\r\nDATA;\r\nENDSEC;\r\nEND-ISO-10303-21;\r\n",
           true),
     "",
     "s.json: UTF-16 text (it begins with the byte-order mark FE FF): save the file as UTF-8\n"},
    // Bad arguments.
    {"UnknownOption",
     std::nullopt,
     "",
     "unknown argument \"--structur\"",
     {"--structur", "x.json"}},
    {"OptionWithoutFile", std::nullopt, "", "--script needs a file name", {"--script"}},
    {"OptionWithEmptyFile", std::nullopt, "", "--trace needs a file name", {"--trace="}},
    {"Operand", std::nullopt, "", "unknown argument \"x.json\"", {"--quiet", "x.json"}},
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
    {"DemoQuiet",
     kBike,
     "",
     "--demo plays its own scenario; it takes --structure and --trace, not --script, --journal "
     "or --quiet",
     {"--demo", "--structure", "@s", "--quiet"}},
    {"ExportWithATrace",
     kBike,
     "",
     "--export writes the structure and stops; it takes only --structure",
     {"--structure", "@s", "--export", "out.json", "--trace", "t.txt"}},
};

// Keeps no state of its own: the test body makes everything a row needs, so rows can run alone or
// in any order.
class BadInputTest : public ::testing::TestWithParam<Case> {};

// Writes the row's files to a scratch folder, settles the command line, runs the program once and
// then checks the exit code, the error line and the output. The table can hold only markers such
// as "@s", because the real paths are not known until the scratch folder exists.
TEST_P(BadInputTest, GetsAClearErrorAndExitCode2) {
  const Case& c = GetParam();
  Scratch scratch;
  const std::string structure = (scratch.Dir() / "s.json").string();
  // Asked before structure, since a row that sets sparseBytes has to pass something for structure
  // too, and that may be a string.
  if (c.sparseBytes) {
    scratch.Write("s.json", "");
    // Resizing needs an existing file, hence the empty one written first. The added length reads
    // as zero bytes, which many file systems do not store, so a file just over the size limit
    // costs little time or space.
    std::filesystem::resize_file(structure, c.sparseBytes);
  } else if (c.structure) {
    scratch.Write("s.json", *c.structure);
  }
  // Written for every row, even without a script, so that there is a path to put in place of
  // "@script".
  const std::string script = scratch.Write("run.script", c.script);
  std::vector<std::string> arguments = c.arguments;
  // A row without arguments gets them from its files. One with kBike and a script becomes
  // --structure @s --script @script, while one with a structure alone gets just the first two
  // words and leaves the program to read standard input.
  if (arguments.empty()) {
    if (c.structure || c.sparseBytes) arguments = {"--structure", "@s"};
    if (!c.script.empty()) arguments.insert(arguments.end(), {"--script", "@script"});
  }
  for (std::string& argument : arguments) {
    // Whole words are compared, so "@s" does not match the start of "@script".
    if (argument == "@s") argument = structure;
    if (argument == "@script") argument = script;
    // A search backwards from position 0 can match only at the start, which makes this a prefix
    // test. The name is moved into the scratch folder, where the test writes no such file, so
    // opening it fails whatever folder the test is started from.
    if (argument.rfind("missing.", 0) == 0) argument = (scratch.Dir() / argument).string();
  }
  // Made for every row, though only those with "@dir" use it: a path that exists but cannot be
  // read as a file, once as standard input and once as the script.
  const std::string folder = (scratch.Dir() / "folder").string();
  std::filesystem::create_directory(folder);
  // Needs a loop of its own, since the folder's path was not yet known in the one above.
  for (std::string& argument : arguments)
    if (argument == "@dir") argument = folder;
  // Holds the path of the file, not its text. Rows without input get an empty file, so a program
  // that reads standard input meets its end at once instead of waiting for someone to type.
  std::string input = scratch.Write("input", c.input);
  // Any text but "@dir" is taken as a path as it stands.
  if (!c.inputFrom.empty()) input = c.inputFrom == "@dir" ? folder : c.inputFrom;

  const ProgramRun run = RunProgram(scratch, arguments, input);
  // The message is cut, as a row can feed in half a megabyte or more and a program that echoed it
  // would flood the log. The test goes on after a wrong exit code, so the checks on the error line
  // are still reported.
  EXPECT_EQ(run.exitCode, 2) << run.err.substr(0, 2000);
  // One error line, of printable text and a bounded length, whatever the
  // input held; the library's trace lines may come before it.
  std::vector<std::string> errors;
  // Only lines that begin with the program's prefix are collected. If an error held a raw newline,
  // its remainder would lack the prefix and be missing from errors[0], so expected text beyond the
  // break would not be found.
  std::istringstream lines(run.err);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("plmcopy-sim: ", 0) == 0) errors.push_back(line);
  // Has to stop the test on failure, because errors[0] below does not exist when no error was
  // printed.
  ASSERT_EQ(errors.size(), 1u) << run.err.substr(0, 2000);
  // getline removed the newline; putting it back lets a row pin the end of the line.
  // FarMissHasNoSuggestion ends its text in a newline, so a "did you mean" after the list of
  // children would make it fail.
  EXPECT_THAT(errors[0] + "\n", HasSubstr(c.expected));
  // Counted in bytes. It leaves room for a path and quoted words that are cut: WordOfHalfAMegabyte
  // expects 200 of its 500000 characters, followed by the full length as a number.
  EXPECT_LE(errors[0].size(), 1000u);
  for (const char character : errors[0]) {
    // Where char is signed, a byte of 0x80 or above is negative and would fail the comparison with
    // 0x20. As unsigned char, 0xC3 is 195 and passes, so the check allows text beyond ASCII.
    const auto byte = static_cast<unsigned char>(character);
    // Rejects 0x00 to 0x1F, tab and escape among them, and 0x7F.
    EXPECT_TRUE(byte >= 0x20 && byte != 0x7F) << "a control character in " << errors[0];
  }
  // Many scripts have a dump after the bad command. The quoted word in the output is taken as the
  // sign that it ran.
  EXPECT_EQ(run.out.find("\"operation\""), std::string::npos) << "ran on after the error";
  // Commands ahead of the bad one, such as "expand Bike", may print something, so the output must
  // be empty only where the row gives no commands. Rows that read from a folder or from /dev/zero
  // belong here as well, since they fail on their first line.
  if (c.script.empty() && c.input.empty()) {
    EXPECT_EQ(run.out, "") << "a bad structure or argument runs nothing";
  }
}

// Makes one test per row and ends its name with the row's, so that a filter can pick a single
// case. Without the lambda the tests would be numbered by position, and a new row in the middle
// would rename all that follow.
INSTANTIATE_TEST_SUITE_P(Table, BadInputTest, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace tooltest
