// STEP files through the program as a user runs it: a structure exported
// as JSON plays exactly as the STEP file does, and bad STEP input is refused
// with one error line that names the file, exit code 2 and nothing played.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Program.h"
#include "StepFiles.h"
#include "support/CaseName.h"

namespace tooltest {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

std::string Example(const std::string& name) { return std::string(STEP_EXAMPLES) + "/" + name; }
std::string Data(const std::string& name) { return std::string(TOOL_DATA) + "/step/" + name; }

struct PlayCase {
  const char* name;
  const char* file;
  const char* script;
  const char* kept;     // an instance whose pair the operation holds at the end
  const char* removed;  // one whose pair it no longer holds
};

std::ostream& operator<<(std::ostream& out, const PlayCase& c) { return out << c.name; }

const PlayCase kPlays[] = {
    {"As1", "as1-oc-214.stp",
     "expand as1\nset rod-assembly_1 duplicationStatus 2\nexpand as1/rod-assembly_1\n"
     "set nut duplicationStatus 3\nremove as1/rod-assembly_1/rod_1\ndump\n",
     "nut_1", "rod_1"},
    {"Distributed", "s1_pe_214/s1_pe_214.stp",
     "expand S1_PE_TOP\nset FOOT_ASM.2 duplicationStatus 2\nexpand S1_PE_TOP/FOOT_ASM.2\n"
     "set FOOT_BACK duplicationStatus 4\nremove S1_PE_TOP/FOOT_ASM.2/FOOT_BACK.1\ndump\n",
     "FOOT_FRONT.1", "FOOT_BACK.1"},
};

bool HoldsPairOf(const nlohmann::json& dump, const std::string& instance) {
  for (const auto& pair : dump["operation"]["pairs"])
    if (pair["instance"] == instance) return true;
  return false;
}

class StepPlayTest : public ::testing::TestWithParam<PlayCase> {};

// Expand, a status handed down, a modification event and a removal on the
// STEP file, then the same on its export: the same dump.
TEST_P(StepPlayTest, ExportedStructurePlaysAsTheStepFile) {
  const PlayCase& c = GetParam();
  Scratch scratch;
  const std::string exported = (scratch.Dir() / "exported.json").string();
  const ProgramRun exporting =
      RunProgram(scratch, {"--structure", Example(c.file), "--export", exported});
  ASSERT_EQ(exporting.exitCode, 0) << exporting.err;
  EXPECT_THAT(exporting.out, IsEmpty());
  const std::string script = scratch.Write("run.script", c.script);
  const std::string trace = (scratch.Dir() / "trace").string();
  // Quiet: standard output is the dump alone.
  const ProgramRun step = RunProgram(
      scratch, {"--quiet", "--structure", Example(c.file), "--script", script, "--trace", trace});
  const ProgramRun json = RunProgram(
      scratch, {"--quiet", "--structure", exported, "--script", script, "--trace", trace});
  ASSERT_EQ(step.exitCode, 0) << step.err;
  ASSERT_EQ(json.exitCode, 0) << json.err;
  const auto stepDump = nlohmann::json::parse(step.out, nullptr, false);
  const auto jsonDump = nlohmann::json::parse(json.out, nullptr, false);
  ASSERT_FALSE(stepDump.is_discarded()) << step.out;
  EXPECT_EQ(stepDump, jsonDump) << nlohmann::json::diff(stepDump, jsonDump).dump(2);
  EXPECT_TRUE(HoldsPairOf(stepDump, c.kept));
  EXPECT_FALSE(HoldsPairOf(stepDump, c.removed));
  EXPECT_EQ(stepDump["operation"]["attributes"][c.kept]["duplicationStatus"], 2);
}

INSTANTIATE_TEST_SUITE_P(Examples, StepPlayTest, ::testing::ValuesIn(kPlays), plmtest::CaseName());

// An export that cannot be written, or that is asked for with commands to
// play, is bad input like any other.
TEST(StepExportTest, RefusesWhatItCannotDo) {
  Scratch scratch;
  const std::string unwritable = (scratch.Dir() / "no-such-folder" / "x.json").string();
  const ProgramRun run =
      RunProgram(scratch, {"--structure", Example("as1-oc-214.stp"), "--export", unwritable});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_THAT(run.err, HasSubstr(unwritable + ": cannot write"));
  const std::string script = scratch.Write("run.script", "dump\n");
  const ProgramRun both =
      RunProgram(scratch, {"--structure", Example("as1-oc-214.stp"), "--export",
                           (scratch.Dir() / "x.json").string(), "--script", script});
  EXPECT_EQ(both.exitCode, 2);
  EXPECT_THAT(both.err, HasSubstr("--export writes the structure and stops"));
  EXPECT_THAT(both.out, IsEmpty());
}

TEST(StepDemoTest, WalksThroughARealAssembly) {
  Scratch scratch;
  const ProgramRun run = RunProgram(scratch, {"--demo", "--structure", Example("as1-oc-214.stp"),
                                              "--trace", (scratch.Dir() / "trace").string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_THAT(run.out, HasSubstr("> expand as1/l-bracket-assembly_2/nut-bolt-assembly_3"));
  EXPECT_THAT(run.out, HasSubstr("> remove as1/l-bracket-assembly_2/nut-bolt-assembly_3/nut_3"));
  EXPECT_THAT(run.out, HasSubstr("nut_3 (nut)"));
}

struct BadCase {
  const char* name;
  std::string text;        // written to s.stp
  std::string expected;    // the error, with its place
  std::string path = {};   // another file instead of s.stp
  std::string fault = {};  // the file that the error names first, if not that one
};

// The file cut off in the middle of its last product definition.
std::string Truncated() {
  const std::string whole = StepText(StepProduct(1, "a"));
  return whole.substr(0, whole.find("#11,#3);"));
}

std::ostream& operator<<(std::ostream& out, const BadCase& c) { return out << c.name; }

const BadCase kBad[] = {
    {"TextNamedStep", "ISO 10303-21\nHEADER;\n",
     "s.stp: not a STEP file: it does not begin with \"ISO-10303-21;\""},
    {"EmptyFile", "", "s.stp: not a STEP file"},
    // The header takes ten lines.
    {"Truncated", Truncated(), "s.stp:13: expected a parameter, found the end of the file"},
    {"SyntaxError", StepText(StepProduct(1, "a") + "#20=PRODUCT('b','b','',(#2);\n"),
     "s.stp:14: expected ',' or ')', found ';'"},
    {"UnresolvedReference",
     StepText(StepProduct(1, "a") + "#20=NEXT_ASSEMBLY_USAGE_OCCURRENCE('1','','',#12,#99,$);\n"),
     "s.stp:14: #20=NEXT_ASSEMBLY_USAGE_OCCURRENCE: its related_product_definition #99 is no "
     "PRODUCT_DEFINITION of the file"},
    {"NoProduct", StepText(""), "s.stp: holds no product"},
    {"NoEntity",
     "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((''),'2;1');\nENDSEC;\nDATA;\nENDSEC;\n"
     "END-ISO-10303-21;\n",
     "s.stp: holds no product (no PRODUCT_DEFINITION)"},
    {"OnlyAMaterial", StepText(StepProduct(1, "steel")), "s.stp: no copy roots"},
    {"AssembliesInALoop",
     StepText(StepProduct(1, "a") + StepProduct(2, "b") +
              "#30=NEXT_ASSEMBLY_USAGE_OCCURRENCE('1','','',#12,#22,$);\n"
              "#31=NEXT_ASSEMBLY_USAGE_OCCURRENCE('2','','',#22,#12,$);\n"),
     "s.stp: reference \"a\" contains itself: a -> b -> a"},
    {"FilesInACycle", "",
     "product a (#22): files that reference each other in a cycle: " + Data("cycle/a.stp") +
         " -> " + Data("cycle/b.stp") + " -> " + Data("cycle/a.stp"),
     Data("cycle/a.stp"), Data("cycle/b.stp")},
    // What once crashed the parser of the program, or lost data silently.
    {"MalformedInstance", "ISO-10303-21;HEADER;ENDSEC;DATA;#1=D(((,())));ENDSEC;END-ISO-10303-21;",
     "s.stp:1: expected a parameter, found ','"},
    {"ProductWithOneParameter", StepText(StepProduct(1, "a") + "#20=PRODUCT('P');\n"),
     "s.stp:14: #20=PRODUCT has 1 parameter where 4 are expected (id, name, description, "
     "frame_of_reference)"},
    {"ProductIdNotAString", StepText(StepProduct(1, "a") + "#20=PRODUCT(#2,'b','',(#2));\n"),
     "s.stp:14: #20=PRODUCT: its parameter 1 (id) is an entity reference where a string is "
     "expected"},
    {"UnbalancedQuote", StepText(StepProduct(1, "a") + "#20=PRODUCT('B,'B','',(#2));\n"),
     "s.stp:14: expected ',' or ')', found \"B\""},
    {"QuoteNeverClosed", StepText(StepProduct(1, "a") + "#20=PRODUCT('B);\n"),
     "s.stp:14: the string that begins here does not end"},
    {"KeywordInLowerCase", StepText(StepProduct(1, "a") + "#20=product('b','b','',(#2));\n"),
     "s.stp:14: \"product\" is in lower case"},
    {"NulByteInAString", StepText(StepProduct(1, std::string("a\0b", 3))),
     "s.stp:11: a NUL byte in a string"},
    {"ListsNestedTooDeep",
     StepText(StepProduct(1, "a") + "#20=D(" + std::string(200, '(') + std::string(200, ')') +
              ");\n"),
     "s.stp:14: lists nested deeper than 100"},
};

class StepBadInputTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(StepBadInputTest, GetsAnErrorThatNamesTheFileAndExitCode2) {
  const BadCase& c = GetParam();
  Scratch scratch;
  const std::string path = c.path.empty() ? scratch.Write("s.stp", c.text) : c.path;
  const std::string script = scratch.Write("run.script", "dump\n");
  const ProgramRun run = RunProgram(scratch, {"--structure", path, "--script", script});
  EXPECT_EQ(run.exitCode, 2);
  // Windows writes the paths of the files that an assembly follows with its
  // own separators: the messages are compared with one kind.
  auto slashes = [](std::string text) {
#ifdef _WIN32
    std::replace(text.begin(), text.end(), '\\', '/');
#endif
    return text;
  };
  const std::string err = slashes(run.err);
  EXPECT_THAT(err, HasSubstr(slashes("plmcopy-sim: " + (c.fault.empty() ? path : c.fault) + ":")));
  EXPECT_THAT(err, HasSubstr(slashes(c.expected)));
  // Nothing played, and nothing of the STEP reader's own on standard output.
  EXPECT_THAT(run.out, IsEmpty());
  EXPECT_THAT(run.err, Not(HasSubstr("CONSTRUCTOR")));
}

INSTANTIATE_TEST_SUITE_P(Cases, StepBadInputTest, ::testing::ValuesIn(kBad), plmtest::CaseName());

struct ReadCase {
  const char* name;
  std::string text;                // written to s.stp
  std::vector<std::string> shown;  // the references' ids, then "instance of reference"
};

std::ostream& operator<<(std::ostream& out, const ReadCase& c) { return out << c.name; }

// A top product with a part, and the usage between them as the case writes it.
std::string Assembly(const std::string& usage, const std::string& part = "part") {
  return StepText(StepProduct(1, "top") + StepProduct(2, part) +
                  "#13=PRODUCT_DEFINITION_SHAPE('','',#12);\n" + usage);
}

const ReadCase kReads[] = {
    {"UsageInAComplexInstance",
     Assembly("#30=(ASSEMBLY_COMPONENT_USAGE($)NEXT_ASSEMBLY_USAGE_OCCURRENCE()"
              "PRODUCT_DEFINITION_RELATIONSHIP('1','part_1','',#12,#22)"
              "PRODUCT_DEFINITION_USAGE());\n"),
     {"top", "part", "part_1 of part"}},
    {"EntityNumbersInAStringAndAComment",
     Assembly("/* #2147483648 */ "
              "#30=NEXT_ASSEMBLY_USAGE_OCCURRENCE('1','n#9999999999','',#12,#22,$);\n"),
     {"top", "part", "n#9999999999 of part"}},
    {"RawLatin1Bytes", Assembly("", "Geh\xE4use"), {"top", "Geh\xC3\xA4use"}},
    {"RawUtf8Bytes", Assembly("", "Stra\u00DFe \u20AC"), {"top", "Stra\u00DFe_\u20AC"}},
    {"ByteOrderMark",
     "\xEF\xBB\xBF" + Assembly("#30=NEXT_ASSEMBLY_USAGE_OCCURRENCE('1','p','',#12,#22,$);\n"),
     {"top", "part", "p of part"}},
};

class StepReadTest : public ::testing::TestWithParam<ReadCase> {};

// Each is read, and its export holds the references and instances as the
// file writes them.
TEST_P(StepReadTest, IsReadAsTheFileWritesIt) {
  const ReadCase& c = GetParam();
  Scratch scratch;
  const std::string path = scratch.Write("s.stp", c.text);
  const std::string exported = (scratch.Dir() / "s.json").string();
  const ProgramRun run = RunProgram(scratch, {"--structure", path, "--export", exported});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto json = nlohmann::json::parse(ReadFile(exported));
  std::vector<std::string> shown;
  for (const auto& reference : json["references"])
    shown.push_back(reference["id"].get<std::string>());
  for (const auto& reference : json["references"])
    for (const auto& instance : reference.value("instances", nlohmann::json::array()))
      shown.push_back(instance["id"].get<std::string>() + " of " +
                      instance["of"].get<std::string>());
  EXPECT_EQ(shown, c.shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, StepReadTest, ::testing::ValuesIn(kReads), plmtest::CaseName());

// The STEP reader is our own: reading a STEP file maps none of Open
// CASCADE's libraries. The dynamic loader tells which files it maps
// (LD_DEBUG=files, on standard error).
TEST(StepReaderTest, NeedsNoOpenCascade) {
#ifdef _WIN32
  GTEST_SKIP() << "the dynamic loader's trace of the files it maps is Linux's";
#else
  Scratch scratch;
  const std::string script = scratch.Write("run.script", "expand as1\n");
  ASSERT_EQ(setenv("LD_DEBUG", "files", 1), 0);
  const ProgramRun step = RunProgram(
      scratch, {"--quiet", "--structure", Example("as1-oc-214.stp"), "--script", script});
  unsetenv("LD_DEBUG");
  ASSERT_EQ(step.exitCode, 0) << step.err;
  EXPECT_THAT(step.err, HasSubstr("libQUVHost")) << "the loader's lines are there";
  EXPECT_THAT(step.err, Not(HasSubstr("libTK")));
  EXPECT_THAT(step.err, Not(HasSubstr("libplmcopy-step")));
#endif
}

}  // namespace
}  // namespace tooltest
