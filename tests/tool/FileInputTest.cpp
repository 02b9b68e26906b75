// Structure files from outside, as a user hands them over: through a pipe,
// compressed, larger than a limit, named by other files that point at pipes,
// devices, long chains of files or other folders. Each case prepares its
// files, runs the program, and states the exit code and what standard
// output and standard error must hold. Whatever the case, every line of the
// program's own on standard error is one line of printable text.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Program.h"
#include "StepFiles.h"
#include "support/CaseName.h"
#if PLMCOPY_WITH_ZLIB
#include "Compress.h"
#endif

namespace tooltest {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// How the program is started: its arguments, or a bash command line that
// starts it as "$0" (for a pipe, a process substitution, a limit of open
// files).
struct Invocation {
  std::vector<std::string> arguments;
  std::string shell;
  std::vector<std::string> err;  // more for standard error, that name the case's files
};

Invocation Args(std::vector<std::string> arguments) { return {std::move(arguments), {}, {}}; }

Invocation Shell(std::string command) { return {{}, std::move(command), {}}; }

Invocation Expecting(Invocation invocation, std::vector<std::string> err) {
  invocation.err = std::move(err);
  return invocation;
}

struct FileCase {
  const char* name;
  std::function<Invocation(const Scratch&)> prepare;
  int exitCode;
  std::vector<std::string> err;  // each somewhere on standard error
  std::vector<std::string> out;  // each somewhere on standard output
  int warnings = -1;             // the warnings on standard error, where it matters
  std::size_t outBytes = 0;      // the most that standard output holds, where it matters
};

std::ostream& operator<<(std::ostream& out, const FileCase& c) { return out << c.name; }

std::string Example(const std::string& name) { return std::string(STEP_EXAMPLES) + "/" + name; }

// Quiet, the trace in a file, and a script of the commands given.
std::vector<std::string> Run(const Scratch& scratch, const std::string& structure,
                             const std::string& commands) {
  return {"--quiet", "--trace",  (scratch.Dir() / "trace").string(),   "--structure",
          structure, "--script", scratch.Write("run.script", commands)};
}

// A file of that size whose text begins as given, the rest a hole.
std::string Sparse(const Scratch& scratch, const std::string& name, const std::string& start,
                   std::uintmax_t size) {
  std::string path = scratch.Write(name, start);
  fs::resize_file(path, size);
  return path;
}

// The line of `children top` where sub_1 has no children.
const char kSubIsALeaf[] = "  sub_1 (sub)\n";

// top.stp: the assembly top, whose part sub (#22) takes its structure from
// the file that its document names.
std::string Top(const std::string& document) {
  return StepText(StepProduct(1, "top") + StepProduct(2, "sub") + StepUsage(30, 1, 2, "sub_1") +
                  StepDocument(40, 2, document));
}

// sub.stp: the assembly sub of one pin.
std::string Sub() {
  return StepText(StepProduct(1, "sub") + StepProduct(2, "pin") + StepUsage(30, 1, 2, "pin_1"));
}

// The structure written to standard output.
std::vector<std::string> Exported(const std::string& structure) {
  return {"--structure", structure, "--export", "/dev/stdout"};
}

// f0.stp to f(count-1).stp, each file's part taking its structure from the
// next file.
std::string Chain(const Scratch& scratch, int count) {
  for (int k = 0; k < count; ++k) {
    const std::string n = std::to_string(k);
    scratch.Write(
        "f" + n + ".stp",
        StepText(StepProduct(1, "A" + n) + StepProduct(2, "B" + n) + StepUsage(30, 1, 2, "b" + n) +
                 (k + 1 < count ? StepDocument(40, 2, "f" + std::to_string(k + 1) + ".stp")
                                : std::string())));
  }
  return (scratch.Dir() / "f0.stp").string();
}

// top.stp of count parts, each naming the same file.
std::string ManyNamingOne(const std::string& document, int count) {
  std::string entities = StepProduct(1, "top");
  for (int k = 0; k < count; ++k) {
    const int n = 100 + 10 * k;  // #n0 to #n9
    entities += StepProduct(n, "part" + std::to_string(k)) +
                StepUsage(n * 10 + 3, 1, n, "part_" + std::to_string(k)) +
                StepDocument(n * 10 + 4, n, document);
  }
  return StepText(entities);
}

std::string Canonical(const fs::path& path) { return fs::canonical(path).string(); }

// Exports the structure read from structure onto path; exits 99 where the
// file kept is not as it was.
Invocation ExportOnto(const Scratch& s, const std::string& structure, const std::string& path,
                      const std::string& kept) {
  fs::copy_file(kept, s.Dir() / "before");
  return Shell("\"$0\" --structure " + structure + " --export " + path + "; status=$?; cmp -s " +
               kept + " " + (s.Dir() / "before").string() + " || exit 99; exit $status");
}

// R0 to R(count-1), each holding the next.
std::string DeepChain(const Scratch& scratch, int count) {
  std::string references;
  for (int i = 0; i < count; ++i) {
    references += std::string(i ? ",\n" : "") + R"({"id": "R)" + std::to_string(i) + "\"";
    if (i + 1 < count)
      references += R"(, "instances": [{"id": "I)" + std::to_string(i) + R"(", "of": "R)" +
                    std::to_string(i + 1) + "\"}]";
    references += "}";
  }
  return scratch.Write(
      "deep.json", "{\"references\": [" + references + "], \"roots\": [{\"reference\": \"R0\"}]}");
}

// A root of count parts.
std::string Wide(const Scratch& scratch, int count) {
  std::string instances;
  std::string parts;
  for (int i = 0; i < count; ++i) {
    const std::string id = "P" + std::to_string(i);
    instances.append(i ? ", " : "").append(R"({"id": ")").append(id);
    instances.append(R"(.1", "of": ")").append(id).append("\"}");
    parts.append(R"(, {"id": ")").append(id).append("\"}");
  }
  return scratch.Write("wide.json", R"({"references": [{"id": "Root", "instances": [)" + instances +
                                        "]}" + parts + R"(], "roots": [{"reference": "Root"}]})");
}

const FileCase kCases[] = {
    // 51 MB of JSON, three times the limit there was.
    {"JsonOfAMillionOccurrences",
     [](const Scratch& s) {
       return Args(Run(s, Wide(s, 1000000), "set P999999 duplicationStatus 3\nop\n"));
     },
     0,
     {},
     {"P999999  duplicationStatus=3"}},
    // The demo walks the first occurrences of a large tree and shows the
    // first rows of each step, and says so.
    {"DemoOfAChainTenThousandDeep",
     [](const Scratch& s) {
       return Args({"--demo", "--trace", "/dev/null", "--structure", DeepChain(s, 10000)});
     },
     0,
     {},
     {"Its tree holds more than 60 occurrences: the walk takes the first 60",
      "> remove R0/I0/I1/I2/I3/I4/I5/I6/I7/I8/I9/I10/I11/I12/I13/I14/I15/I16/I17/I18/I19/I20/"},
     -1,
     200000},
    {"DemoOfARootOfAThousandParts",
     [](const Scratch& s) {
       return Args({"--demo", "--trace", "/dev/null", "--structure", Wide(s, 1000)});
     },
     0,
     {},
     {"Its tree holds more than 60 occurrences", "more rows of the tree, not shown",
      "> remove Root/P58.1"},
     -1,
     200000},
    {"JsonFromStandardInput",
     [](const Scratch& s) {
       return Shell("cat " + ToolData("../../../examples/cargo-bike.json") +
                    " | exec \"$0\" --quiet --trace /dev/null --structure /dev/stdin --script " +
                    s.Write("run.script", "children CargoBike\n"));
     },
     0,
     {},
     {"FrontWheel.1"}},
    {"ExportOntoItsInput",
     [](const Scratch& s) {
       const std::string bike = s.Write("bike.json", ReadFile(ToolData("bicycle.json")));
       return ExportOnto(s, bike, bike, bike);
     },
     2,
     {"bike.json: is the structure file ", "which the export would overwrite"},
     {}},
    {"ExportOntoItsInputThroughALink",
     [](const Scratch& s) {
       const std::string bike = s.Write("bike.json", ReadFile(ToolData("bicycle.json")));
       fs::create_symlink(bike, s.Dir() / "link.json");
       return ExportOnto(s, bike, (s.Dir() / "link.json").string(), bike);
     },
     2,
     {"link.json: is the structure file ", "which the export would overwrite"},
     {}},
    {"ExportOntoAReferencedFile",
     [](const Scratch& s) {
       const std::string sub = s.Write("sub.stp", Sub());
       return ExportOnto(s, s.Write("top.stp", Top("sub.stp")), sub, sub);
     },
     2,
     {"sub.stp: is the structure file ", "which the export would overwrite"},
     {}},
    // A file that the export made and could not finish is not left behind.
    {"ExportCutShort",
     [](const Scratch& s) {
       const std::string out = (s.Dir() / "out.json").string();
       return Shell("trap '' XFSZ; ulimit -f 1; \"$0\" --structure " + Wide(s, 1000) +
                    " --export " + out + "; status=$?; test -e " + out +
                    " && exit 99; exit $status");
     },
     3,
     {"out.json: cannot write: File too large"},
     {}},
    {"StepFromStandardInput",
     [](const Scratch& s) {
       return Shell("cat " + Example("as1-oc-214.stp") +
                    " | exec \"$0\" --quiet --trace /dev/null --structure /dev/stdin --script " +
                    s.Write("run.script", "children as1\n"));
     },
     0,
     {},
     {"rod-assembly_1"}},
    {"StepFromAProcessSubstitution",
     [](const Scratch& s) {
       return Shell("exec \"$0\" --quiet --trace /dev/null --structure <(cat " +
                    Example("as1-oc-214.stp") + ") --script " +
                    s.Write("run.script", "children as1\n"));
     },
     0,
     {},
     {"rod-assembly_1"}},
    {"StepOverTheLimit",
     [](const Scratch& s) {
       return Args(Run(s, Sparse(s, "big.stp", "ISO-10303-21;\n", (std::uintmax_t{4} << 30) + 1),
                       "dump\n"));
     },
     2,
     {"big.stp: larger than the limit of 4 GiB for a STEP file"},
     {}},
    // A referenced file is tested before it is opened, and opened without
    // waiting: a pipe without a writer would block, /dev/zero never end.
    {"ReferencedPipe",
     [](const Scratch& s) {
       mkfifo((s.Dir() / "pipe.stp").c_str(), 0600);
       return Args(Run(s, s.Write("top.stp", Top("pipe.stp")), "children top\n"));
     },
     0,
     {"pipe.stp: is not a regular file but a named pipe; it stays a leaf"},
     {kSubIsALeaf}},
    {"ReferencedDevice",
     [](const Scratch& s) {
       fs::create_symlink("/dev/zero", s.Dir() / "zero.stp");
       return Args(Run(s, s.Write("top.stp", Top("zero.stp")), "children top\n"));
     },
     0,
     {"zero.stp: is not a regular file but a character device; it stays a leaf"},
     {kSubIsALeaf}},
    // A sub-assembly saved as UTF-16 by an editor.
    {"ReferencedFileInUtf16",
     [](const Scratch& s) {
       std::string utf16 = "\xFF\xFE";
       for (const char c : Sub()) utf16 += std::string{c, '\0'};
       s.Write("sub.stp", utf16);
       return Args(Run(s, s.Write("top.stp", Top("sub.stp")), "children top\n"));
     },
     0,
     {"sub.stp: UTF-16 text (it begins with the byte-order mark FF FE): save it as UTF-8; it "
      "stays a leaf"},
     {kSubIsALeaf}},
    // Without recursion and with one file open at a time: the chain loads
    // under a limit of 24 open files.
    {"ChainOfFiveThousandFiles",
     [](const Scratch& s) {
       return Shell("ulimit -n 24 && exec \"$0\" --structure " + Chain(s, 5000) +
                    " --export /dev/stdout");
     },
     0,
     {},
     {"{\"id\":\"B4998\",\"instances\":[{\"id\":\"b4999\",\"of\":\"B4999\"}]}"},
     0},
    // The name comes from the file: its base name is looked for in the
    // folder, whatever folders or drive it names.
    {"ReferencedPathWithBackslashesAndADriveLetter",
     [](const Scratch& s) {
       s.Write("sub.stp", Sub());
       return Args(Exported(s.Write("top.stp", Top("C:\\\\models\\\\sub.stp"))));
     },
     0,
     {},
     {"\"of\":\"pin\""},
     0},
    {"ReferencedPathThroughOtherFolders",
     [](const Scratch& s) {
       s.Write("sub.stp", Sub());
       return Args(Exported(s.Write("top.stp", Top("../../elsewhere/sub.stp"))));
     },
     0,
     {},
     {"\"of\":\"pin\""},
     0},
    {"ReferencedNameWhoseCaseDiffers",
     [](const Scratch& s) {
       s.Write("Sub.stp", Sub());
       return Expecting(Args(Exported(s.Write("top.stp", Top("SUB.STP")))),
                        {"top.stp: product sub (#22): reads " + (s.Dir() / "Sub.stp").string() +
                         " for the referenced file \"SUB.STP\", whose name differs in case"});
     },
     0,
     {},
     {"\"of\":\"pin\""},
     1},
    {"ReferencedThroughALinkThatLeavesTheFolder",
     [](const Scratch& s) {
       fs::create_directories(s.Dir() / "assembly");
       fs::create_directories(s.Dir() / "elsewhere");
       s.Write("elsewhere/sub.stp", Sub());
       fs::create_symlink("../elsewhere/sub.stp", s.Dir() / "assembly" / "sub.stp");
       const std::string top = s.Write("assembly/top.stp", Top("sub.stp"));
       return Expecting(
           Args(Exported(top)),
           {"top.stp: product sub (#22): reads the referenced file " +
            Canonical(s.Dir() / "elsewhere" / "sub.stp") + " from outside the folder of " + top});
     },
     0,
     {},
     {"\"of\":\"pin\""},
     1},
    // One warning for the file, and each product its own reference.
    {"ThousandProductsNamingOneMissingFile",
     [](const Scratch& s) {
       return Args(Exported(s.Write("top.stp", ManyNamingOne("gone.stp", 1000))));
     },
     0,
     {"top.stp: product part0 (#1002) and 999 other products: cannot open the referenced file ",
      "gone.stp: No such file or directory; they stay leaves"},
     {"{\"id\":\"part0\"}", "{\"id\":\"part999\"}"},
     1},
    {"DocumentNameWithControlCharacters",
     [](const Scratch& s) {
       return Args(Exported(s.Write("top.stp", Top("gone\x1b[2J\x07.stp"))));
     },
     0,
     {"gone\\u001b[2J\\u0007.stp: No such file or directory; it stays a leaf"},
     {},
     1},
    // Ids made valid: every one addressable in a script, and the export
    // loads back.
    {"IdsThatAScriptCouldNotName",
     [](const Scratch& s) {
       const std::string longId(2000, 'L');
       const std::string top =
           s.Write("top.stp", StepText(StepProduct(1, "#top") + StepProduct(2, "\x1b[2Jbolt\x07") +
                                       StepProduct(3, longId) + StepProduct(4, longId) +
                                       StepUsage(50, 1, 2, "\x1b]0;title\x07") +
                                       StepUsage(51, 1, 3, "nut 1") + StepUsage(52, 1, 4, "")));
       const std::string exported = (s.Dir() / "exported.json").string();
       const std::string script = s.Write(
           "run.script", "expand _top\nwhy _top/_]0;title_\nwhy _top/nut_1\nchildren _top\n");
       return Shell("\"$0\" --structure " + top + " --export " + exported +
                    " && exec \"$0\" --quiet --trace /dev/null --structure " + exported +
                    " --script " + script);
     },
     0,
     {},
     {"_top/_]0;title_\n", "  reference   _[2Jbolt_: alias \"\\u001b[2Jbolt\\u0007\"",
      "_top/nut_1\n", "  " + std::string(1022, 'L') + "~3 (" + std::string(1022, 'L') + "~2)"},
     0},
    {"ReferencedFileOverTheLimit",
     [](const Scratch& s) {
       Sparse(s, "big.stp", "ISO-10303-21;\n", (std::uintmax_t{4} << 30) + 1);
       return Args(Run(s, s.Write("top.stp", Top("big.stp")), "children top\n"));
     },
     0,
     {"big.stp: larger than the limit of 4 GiB for a STEP file", "stays a leaf"},
     {kSubIsALeaf}},
#if PLMCOPY_WITH_ZLIB
    {"CompressedJson",
     [](const Scratch& s) {
       return Args(Run(
           s,
           s.Write("bike.json.gz", Gzip(ReadFile(ToolData("../../../examples/cargo-bike.json")))),
           "children CargoBike\n"));
     },
     0,
     {},
     {"FrontWheel.1"}},
    {"CompressedDataCutShort",
     [](const Scratch& s) {
       const std::string packed = Gzip(ReadFile(ToolData("../../../examples/cargo-bike.json")));
       return Args(Run(s, s.Write("bike.json.gz", packed.substr(0, packed.size() - 9)), "dump\n"));
     },
     2,
     {"bike.json.gz: the gzip data is cut short"},
     {}},
    {"CompressedStepAsTheCaxIfPracticeNamesIt",
     [](const Scratch& s) {
       return Args(Run(s, s.Write("as1.stpZ", Gzip(ReadFile(Example("as1-oc-214.stp")))),
                       "children as1\n"));
     },
     0,
     {},
     {"rod-assembly_1"}},
    {"CompressedStepNamedByItsName",
     [](const Scratch& s) {
       // Neither STEP nor JSON by its text: the name without .gz tells.
       return Args(Run(s, s.Write("odd.stp.gz", Gzip("STEP, or not?")), "dump\n"));
     },
     2,
     {"odd.stp.gz: not a STEP file"},
     {}},
#else
    {"CompressedWithoutZlib",
     [](const Scratch& s) {
       return Args(Run(s, s.Write("as1.stpZ", "\x1f\x8b\x08\x00"), "dump\n"));
     },
     2,
     {"as1.stpZ: is gzip-compressed, and this build reads no compressed files"},
     {}},
#endif
};

class FileInputTest : public ::testing::TestWithParam<FileCase> {};

TEST_P(FileInputTest, Table) {
  const FileCase& c = GetParam();
  Scratch scratch;
  const Invocation invocation = c.prepare(scratch);
  const ProgramRun run =
      invocation.shell.empty()
          ? RunProgram(scratch, invocation.arguments)
          : RunProgramAt("/bin/bash", scratch, {"-c", invocation.shell, PLMCOPY_SIM});
  EXPECT_EQ(run.exitCode, c.exitCode) << run.err.substr(0, 2000);
  for (const std::string& expected : c.err) EXPECT_THAT(run.err, HasSubstr(expected));
  for (const std::string& expected : invocation.err) EXPECT_THAT(run.err, HasSubstr(expected));
  if (c.warnings >= 0) {
    int warnings = 0;
    for (const std::string& line : Lines(run.err))
      warnings += line.rfind("plmcopy-sim: warning: ", 0) == 0 ? 1 : 0;
    EXPECT_EQ(warnings, c.warnings) << run.err.substr(0, 2000);
  }
  for (const std::string& expected : c.out) EXPECT_THAT(run.out, HasSubstr(expected));
  if (c.exitCode != 0) {
    EXPECT_EQ(run.out, "") << "nothing runs after bad input";
  }
  if (c.outBytes > 0) {
    EXPECT_LE(run.out.size(), c.outBytes);
  }
  for (const char character : run.out) {
    const auto byte = static_cast<unsigned char>(character);
    EXPECT_TRUE(byte >= 0x20 || byte == '\n' || byte == '\t')
        << "a control character on standard output";
  }
  for (const std::string& line : Lines(run.err)) {
    if (line.rfind("plmcopy-sim: ", 0) != 0) continue;
    EXPECT_LE(line.size(), 2000u);
    for (const char character : line) {
      const auto byte = static_cast<unsigned char>(character);
      EXPECT_TRUE(byte >= 0x20 && byte != 0x7F) << "a control character in " << line;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, FileInputTest, ::testing::ValuesIn(kCases), plmtest::CaseName());

}  // namespace
}  // namespace tooltest
