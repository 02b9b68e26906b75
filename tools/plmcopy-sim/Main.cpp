// plmcopy-sim: plays the host of the PLM copy command around the navigator
// manager, on the built-in sample or a structure file, with commands from a
// script, standard input or the terminal, or the built-in demo.
//
// Exit codes: 0 done; 1 the host's audit found a reference fault; 2 bad
// input (arguments, structure file, command), with nothing run after it, or
// an export that could not be written.
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "Demo.h"
#include "Interpreter.h"
#include "LineReader.h"
#include "Options.h"
#include "Simulation.h"
#include "StructureSource.h"
#include "sim/core/TraceRegistry.h"
#include "sim/io/StructureWriter.h"
#include "sim/nav/Navigator.h"
#include "sim/nav/ProductStructure.h"

namespace {

constexpr int kBadInput = 2;

void Report(const std::string& message) {
  std::cout.flush();
  std::fprintf(stderr, "plmcopy-sim: %s\n", message.c_str());
}

bool LoadStructure(const plmsim::Options& options, sim::ProductStructure& structure) {
  std::string error;
  std::vector<std::string> warnings;
  const bool loaded = plmsim::LoadStructure(options.structure, structure, warnings, error);
  for (const std::string& warning : warnings) Report("warning: " + warning);
  if (!loaded) Report(error);
  return loaded;
}

// Runs the commands of one source; false after a bad command of a script.
bool RunCommands(plmsim::Simulation& simulation, plmsim::LineReader& lines,
                 const std::string& source, bool interactive) {
  plmsim::Interpreter interpreter(simulation.GetHost(), std::cout, interactive);
  std::string line;
  for (int number = 1; lines.Next(line); ++number) {
    std::string error;
    const plmsim::Interpreter::Outcome outcome = interpreter.Run(line, error);
    if (outcome == plmsim::Interpreter::Outcome::Quit) break;
    if (outcome != plmsim::Interpreter::Outcome::Error) continue;
    // A terminal session names the line and goes on; a script stops.
    std::string where = interactive ? std::string("line ") : source + ":";
    where += std::to_string(number);
    where += ": ";
    Report(where + error);
    if (!interactive) return false;
  }
  return true;
}

int Play(const plmsim::Options& options, const sim::ProductStructure& structure,
         plmsim::Simulation& simulation) {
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
    std::ifstream script(options.script);
    if (!script) {
      Report(options.script + ": cannot open the script");
      return kBadInput;
    }
    return RunCommands(simulation, *plmsim::StreamLines(script), options.script, false) ? 0
                                                                                        : kBadInput;
  }
  if (isatty(STDIN_FILENO)) {
    std::cout << "plmcopy-sim on " << plmsim::StructureName(options.structure)
              << "; type help for the commands.\n";
    return RunCommands(simulation, *plmsim::TerminalLines("plmcopy> "), "", true) ? 0 : kBadInput;
  }
  return RunCommands(simulation, *plmsim::StreamLines(std::cin), "<stdin>", false) ? 0 : kBadInput;
}

int Run(const plmsim::Options& options) {
  sim::ProductStructure structure;
  if (!LoadStructure(options, structure)) return kBadInput;
  if (!options.exportTo.empty()) {
    std::string error;
    if (sim::WriteStructureFile(structure, options.exportTo, error)) return 0;
    Report(error);
    return kBadInput;
  }
  plmsim::Simulation simulation(structure);
  const int status = Play(options, structure, simulation);
  std::cout.flush();
  const std::vector<std::string> reports = simulation.Finish();
  for (const std::string& report : reports) Report("host audit: " + report);
  return reports.empty() ? status : 1;
}

}  // namespace

int main(int argc, char** argv) {
  plmsim::Options options;
  std::string error;
  if (!plmsim::ParseOptions(argc, argv, options, error)) {
    Report(error);
    std::fputs(plmsim::Usage(), stderr);
    return kBadInput;
  }
  if (options.help) {
    std::fputs(plmsim::Usage(), stdout);
    return 0;
  }
  std::FILE* trace = nullptr;
  if (!options.trace.empty()) {
    trace = std::fopen(options.trace.c_str(), "w");
    if (!trace) {
      Report(options.trace + ": cannot write the trace there");
      return kBadInput;
    }
    sim::TraceRegistry::Get().Redirect("STDERR", trace);
  }
  const int status = Run(options);
  if (trace) {
    sim::TraceRegistry::Get().Redirect("STDERR", nullptr);
    std::fclose(trace);
  }
  return status;
}
