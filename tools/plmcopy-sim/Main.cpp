// plmcopy-sim: plays the host of the PLM copy command around the navigator
// manager, on the built-in sample or a structure file, with commands from a
// script, standard input or the terminal, or the built-in demo.
//
// Exit codes: 0 done; 1 the host's audit found a reference fault; 2 bad
// input (arguments, structure file, command, a script that cannot be read,
// an output file that cannot be opened or is a file the run reads), with
// nothing run after it; 3 output lost: standard output, the trace, the
// journal or the export could not be written to its end.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "Demo.h"
#include "Descriptors.h"
#include "HugePages.h"
#include "Interpreter.h"
#include "LineReader.h"
#include "Options.h"
#include "OutputFiles.h"
#include "Platform.h"
#include "Simulation.h"
#include "StructureSource.h"
#include "TerminalLines.h"
#include "TraceOutput.h"
#include "sim/nav/Navigator.h"
#include "sim/nav/ProductStructure.h"
#include "structure/StructureWriter.h"

namespace {

constexpr int kBadInput = 2;
constexpr int kOutputFailed = 3;

void Report(const std::string& message) {
  std::cout.flush();
  std::fprintf(stderr, "plmcopy-sim: %s\n", message.c_str());
}

bool LoadStructure(const plmsim::Options& options, sim::ProductStructure& structure,
                   std::vector<std::string>& files) {
  std::string error;
  std::vector<std::string> warnings;
  const bool loaded = plmsim::LoadStructure(options.structure, structure, warnings, error, &files);
  for (const std::string& warning : warnings) Report("warning: " + warning);
  if (!loaded) Report(error);
  return loaded;
}

// The structure as JSON at the path of --export: 0, kBadInput where it
// cannot be opened, kOutputFailed where it was cut short.
int Export(const std::string& path, const sim::ProductStructure& structure) {
  std::string error;
  bool opened = false;
  if (structure::WriteStructureFile(structure, path, error, &opened)) return 0;
  Report(error);
  return opened ? kOutputFailed : kBadInput;
}

// The line that refuses the first output file that is a file the run reads
// (the structure's files, the script); empty when none is.
std::string OverwrittenInput(const plmsim::Options& options,
                             const std::vector<std::string>& files) {
  std::vector<plmsim::ReadFile> read;
  read.reserve(files.size() + 1);
  for (const std::string& file : files) read.push_back({file, "the structure file"});
  if (!options.script.empty()) read.push_back({options.script, "the script"});
  return plmsim::OverwrittenInput(
      {{"--export", options.exportTo}, {"--trace", options.trace}, {"--journal", options.journal}},
      read);
}

// Runs the commands of one source: 0, or kBadInput after a bad command of a
// script or input that cannot be read, or kOutputFailed once standard output
// takes no more.
int RunCommands(plmsim::Interpreter& interpreter, plmsim::LineReader& lines,
                const std::string& source, bool interactive) {
  std::string line;
  for (int number = 1;; ++number) {
    // A terminal session names the line and goes on; a script stops.
    std::string where = interactive ? std::string("line ") : source + ":";
    where += std::to_string(number);
    where += ": ";
    if (!lines.Next(line)) {
      const std::string fault = lines.Fault();
      if (fault.empty()) return 0;
      Report(where + fault);
      return kBadInput;
    }
    std::string error;
    const plmsim::Interpreter::Outcome outcome = interpreter.Run(line, error);
    if (!std::cout) return kOutputFailed;
    if (outcome == plmsim::Interpreter::Outcome::Quit) return 0;
    if (outcome != plmsim::Interpreter::Outcome::Error) continue;
    Report(where + error);
    if (!interactive) return kBadInput;
  }
}

void Banner(const plmsim::Options& options) {
  std::cout << "plmcopy-sim " << PLMCOPY_VERSION << " on ";
  if (options.structure.empty())
    std::cout << "the built-in sample, a copy of examples/cargo-bike.json built into the program\n"
                 "(--structure examples/cargo-bike.json loads the file itself, --structure FILE "
                 "another one)";
  else
    std::cout << options.structure;
  std::cout << ".\nType help for the commands, Tab to complete; Ctrl-D or quit ends the session.\n";
}

int Play(const plmsim::Options& options, const sim::ProductStructure& structure,
         plmsim::Simulation& simulation, plmsim::Interpreter& interpreter) {
  if (options.demo) {
    std::string error;
    const bool played =
        options.structure.empty()
            ? plmsim::PlayDemo(simulation.GetHost(), std::cout, error)
            : plmsim::PlayStructureDemo(simulation.GetHost(), structure, std::cout, error);
    if (!played) {
      Report(error);
      return kBadInput;
    }
    return 0;
  }
  if (!options.script.empty()) {
    std::string error;
    const std::unique_ptr<plmsim::LineReader> script = plmsim::ScriptLines(options.script, error);
    if (!script) {
      Report(error);
      return kBadInput;
    }
    return RunCommands(interpreter, *script, options.script, false);
  }
  if (plmsim::IsTerminal(plmsim::kStandardInput)) {
    interpreter.SetEcho(false);
    return RunCommands(interpreter, *plmsim::TerminalLines(simulation.GetHost(), "plmcopy> "), "",
                       true);
  }
  return RunCommands(interpreter, *plmsim::DescriptorLines(plmsim::kStandardInput), "<stdin>",
                     false);
}

// After the final audit has found all well, the host's objects hold nothing
// but memory, which the process's end gives back at once; tearing them down
// one by one would take most of the exit (120 ms of 155 after an expand of
// 100,000 children). Under a sanitizer or valgrind the host is torn down all
// the same, as valgrind counts blocks that only pointers into them reach as
// possibly lost. Every test's fixture tears its host down and checks that; a
// run whose audit found a fault tears its host down too.
void LeaveToExit(std::unique_ptr<plmsim::Simulation> simulation) {
  if (plmsim::ServedByAChecker()) return;
  // Volatile: the store is kept although nothing reads it.
  [[maybe_unused]] static plmsim::Simulation* volatile left = nullptr;
  left = simulation.release();
}

// The trace is opened once the structure is loaded: only then are all the
// files known that it must not be.
int Run(const plmsim::Options& options, plmsim::TraceOutput& trace) {
  sim::ProductStructure structure;
  std::vector<std::string> files;
  if (!LoadStructure(options, structure, files)) return kBadInput;
  const std::string refused = OverwrittenInput(options, files);
  if (!refused.empty()) {
    Report(refused);
    return kBadInput;
  }
  if (!options.exportTo.empty()) return Export(options.exportTo, structure);
  std::string error;
  if (!trace.Open(options.trace, error)) {
    Report(error);
    return kBadInput;
  }
  std::ofstream journal;
  if (!options.journal.empty()) {
    journal.open(options.journal, std::ios::binary);
    if (!journal) {
      Report(options.journal + ": cannot write the journal there");
      return kBadInput;
    }
  }
  // Before the manager's first trace lines.
  if (!options.demo && options.script.empty() && plmsim::IsTerminal(plmsim::kStandardInput))
    Banner(options);
  auto owned = std::make_unique<plmsim::Simulation>(structure);
  plmsim::Simulation& simulation = *owned;
  // The host holds what it needs of the structure now; only the demo of a
  // structure file walks the model again.
  if (!options.demo) structure = sim::ProductStructure();
  // Scripts echo their commands; every front end reports what each step
  // changed, unless asked to be quiet.
  plmsim::Interpreter interpreter(simulation.GetHost(), std::cout, !options.quiet);
  interpreter.SetEcho(!options.quiet);
  if (journal.is_open()) interpreter.SetJournalFile(&journal);
  const int status = Play(options, structure, simulation, interpreter);
  std::cout.flush();
  const std::vector<std::string> reports = simulation.Finish();
  // The manager's teardown is part of the run's journal.
  interpreter.FlushJournal();
  for (const std::string& report : reports) Report("host audit: " + report);
  // A journal cut short by a full disk is not a finished run's journal.
  if (journal.is_open() && !journal) {
    Report(options.journal + ": cannot write the journal");
    return kOutputFailed;
  }
  if (!reports.empty()) return 1;
  LeaveToExit(std::move(owned));
  return status;
}

// Standard output that took less than it was given is an error, as it is
// for the standard tools: a full disk must not look like a finished run.
bool OutputWritten() {
  const std::string fault = plmsim::StandardOutputFault();
  if (fault.empty()) return true;
  Report(fault);
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  plmsim::KeepStandardDescriptors();
  plmsim::UseBinaryStandardStreams();
  plmsim::Options options;
  std::string error;
  if (!plmsim::ParseOptions(argc, argv, options, error)) {
    Report(error);
    std::fputs(plmsim::Usage(), stderr);
    return kBadInput;
  }
  if (options.help) {
    std::fputs(plmsim::Usage(), stdout);
    return OutputWritten() ? 0 : kOutputFailed;
  }
  if (options.version) {
    std::printf("plmcopy-sim %s\n", PLMCOPY_VERSION);
    return OutputWritten() ? 0 : kOutputFailed;
  }
  // Before anything is opened or written: the program starts anew.
  if (plmsim::WorthHugePages(options.structure)) plmsim::RestartWithHugePages(argv);
  plmsim::TraceOutput trace;
  const int status = Run(options, trace);
  if (!OutputWritten()) return kOutputFailed;
  if (!trace.Written(error)) {
    Report(error);
    return kOutputFailed;
  }
  return status;
}
