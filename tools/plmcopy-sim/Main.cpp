// plmcopy-sim: plays the host of the PLM copy command around the navigator
// manager, on the built-in sample or a structure file, with commands from a
// script, standard input or the terminal, or the built-in demo.
//
// Exit codes: 0 done; 1 the host's audit found a reference fault; 2 bad
// input (arguments, structure file, command, a script that cannot be read),
// with nothing run after it; 3 standard output could not be written.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>

#include "Demo.h"
#include "Interpreter.h"
#include "LineReader.h"
#include "Options.h"
#include "Simulation.h"
#include "StructureSource.h"
#include "sim/core/TraceRegistry.h"
#include "sim/nav/Navigator.h"
#include "sim/nav/ProductStructure.h"

namespace {

constexpr int kBadInput = 2;
constexpr int kOutputFailed = 3;

void Report(const std::string& message) {
  std::cout.flush();
  std::fprintf(stderr, "plmcopy-sim: %s\n", message.c_str());
}

bool LoadStructure(const plmsim::Options& options, sim::ProductStructure& structure) {
  std::string error;
  const bool loaded = plmsim::LoadStructure(options.structure, structure, error);
  if (!loaded) Report(error);
  return loaded;
}

// Runs the commands of one source: 0, or kBadInput after a bad command of a
// script or input that cannot be read, or kOutputFailed once standard output
// takes no more.
int RunCommands(plmsim::Simulation& simulation, plmsim::LineReader& lines,
                const std::string& source, bool interactive) {
  plmsim::Interpreter interpreter(simulation.GetHost(), std::cout, interactive);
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

int Play(const plmsim::Options& options, plmsim::Simulation& simulation) {
  if (options.demo) {
    std::string error;
    if (!plmsim::PlayDemo(simulation.GetHost(), std::cout, error)) {
      Report(error);
      return kBadInput;
    }
    return 0;
  }
  if (!options.script.empty()) {
    const int script = open(options.script.c_str(), O_RDONLY | O_CLOEXEC);
    if (script < 0) {
      Report(options.script + ": cannot open the script: " + std::strerror(errno));
      return kBadInput;
    }
    const int status =
        RunCommands(simulation, *plmsim::DescriptorLines(script), options.script, false);
    close(script);
    return status;
  }
  if (isatty(STDIN_FILENO)) {
    std::cout << "plmcopy-sim on " << plmsim::StructureName(options.structure)
              << "; type help for the commands.\n";
    return RunCommands(simulation, *plmsim::TerminalLines("plmcopy> "), "", true);
  }
  return RunCommands(simulation, *plmsim::DescriptorLines(STDIN_FILENO), "<stdin>", false);
}

int Run(const plmsim::Options& options) {
  sim::ProductStructure structure;
  if (!LoadStructure(options, structure)) return kBadInput;
  plmsim::Simulation simulation(structure);
  const int status = Play(options, simulation);
  std::cout.flush();
  const std::vector<std::string> reports = simulation.Finish();
  for (const std::string& report : reports) Report("host audit: " + report);
  return reports.empty() ? status : 1;
}

// Standard output that took less than it was given is an error, as it is
// for the standard tools: a full disk must not look like a finished run.
bool OutputWritten() {
  std::cout.flush();
  errno = 0;
  const bool flushed = std::fflush(stdout) == 0;
  if (std::cout && flushed && !std::ferror(stdout)) return true;
  std::string message = "cannot write the standard output";
  if (!flushed && errno != 0) message += std::string(": ") + std::strerror(errno);
  std::fprintf(stderr, "plmcopy-sim: %s\n", message.c_str());
  return false;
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
    return OutputWritten() ? 0 : kOutputFailed;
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
  if (!OutputWritten()) return kOutputFailed;
  return status;
}
