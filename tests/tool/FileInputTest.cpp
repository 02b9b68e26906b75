// Structure files from outside, as a user hands them over: through a pipe,
// compressed, larger than a limit, named by other files that point at pipes,
// devices, long chains of files or other folders. Each case prepares its
// files, runs the program, and states the exit code and what standard
// output and standard error must hold. Whatever the case, every line of the
// program's own on standard error is one line of printable text.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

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
// starts it as "$0" (for a process substitution); standard input from a
// file.
struct Invocation {
  std::vector<std::string> arguments;
  std::string input;
  std::string shell;
};

Invocation Args(std::vector<std::string> arguments, std::string input = "/dev/null") {
  return {std::move(arguments), std::move(input), std::string()};
}

Invocation Shell(std::string command) { return {{}, "/dev/null", std::move(command)}; }

struct FileCase {
  const char* name;
  std::function<Invocation(const Scratch&)> prepare;
  int exitCode;
  std::vector<std::string> err;  // each somewhere on standard error
  std::vector<std::string> out;  // each somewhere on standard output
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
  const std::string path = scratch.Write(name, start);
  fs::resize_file(path, size);
  return path;
}

#if PLMCOPY_WITH_STEP
// The line of `children top` where sub_1 has no children.
const char kSubIsALeaf[] = "  sub_1 (sub)\n";

// top.stp: the assembly top, whose part sub (#22) takes its structure from
// the file that its document names.
std::string Top(const std::string& document) {
  return StepText(StepProduct(1, "top") + StepProduct(2, "sub") + StepUsage(30, 1, 2, "sub_1") +
                  StepDocument(40, 2, document));
}
#endif

const FileCase kCases[] = {
    {"JsonFromStandardInput",
     [](const Scratch& s) {
       return Args(Run(s, "/dev/stdin", "children CargoBike\n"),
                   ToolData("../../../examples/cargo-bike.json"));
     },
     0,
     {},
     {"FrontWheel.1"}},
#if PLMCOPY_WITH_STEP
    {"StepFromStandardInput",
     [](const Scratch& s) {
       return Args(Run(s, "/dev/stdin", "children as1\n"), Example("as1-oc-214.stp"));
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
    {"ReferencedFileOverTheLimit",
     [](const Scratch& s) {
       Sparse(s, "big.stp", "ISO-10303-21;\n", (std::uintmax_t{4} << 30) + 1);
       return Args(Run(s, s.Write("top.stp", Top("big.stp")), "children top\n"));
     },
     0,
     {"big.stp: larger than the limit of 4 GiB for a STEP file", "stays a leaf"},
     {kSubIsALeaf}},
#endif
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
#if PLMCOPY_WITH_STEP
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
#endif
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
          ? RunProgram(scratch, invocation.arguments, invocation.input)
          : RunProgramAt("/bin/bash", scratch, {"-c", invocation.shell, PLMCOPY_SIM});
  EXPECT_EQ(run.exitCode, c.exitCode) << run.err.substr(0, 2000);
  for (const std::string& expected : c.err) EXPECT_THAT(run.err, HasSubstr(expected));
  for (const std::string& expected : c.out) EXPECT_THAT(run.out, HasSubstr(expected));
  if (c.exitCode != 0) {
    EXPECT_EQ(run.out, "") << "nothing runs after bad input";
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
