// The soak: plays seeded random scenarios against the library on the
// substitute host and stops at the first broken invariant, printing the seed
// that replays it.
//
//   plmcopy-soak --scenarios 300            a bounded count
//   plmcopy-soak --seconds 3600             for as long as asked
//   plmcopy-soak --seed 1234 --scenarios 1  replays one scenario, with its steps
//
// Scenario k of a run uses the seed S + k, where S comes from --seed, else
// from the environment variable PLMCOPY_SOAK_SEED, else from the clock.
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "soak/Scenario.h"

namespace {

struct Options {
  long scenarios = -1;  // -1: as many as the time allows
  double seconds = -1;  // -1: no time limit
  unsigned long long seed = 0;
  bool seeded = false;
  int steps = 120;
  bool verbose = false;
};

[[noreturn]] void Usage() {
  std::fprintf(stderr,
               "usage: plmcopy-soak [--scenarios N] [--seconds S] [--seed X] [--steps M] "
               "[--verbose]\n");
  std::exit(2);
}

Options Parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    // --name value, or --name=value
    std::string option = argv[i];
    std::string inlineValue;
    const std::size_t equals = option.find('=');
    if (equals != std::string::npos) {
      inlineValue = option.substr(equals + 1);
      option.resize(equals);
    }
    auto value = [&]() -> const char* {
      if (equals != std::string::npos) return inlineValue.c_str();
      if (i + 1 >= argc) Usage();
      return argv[++i];
    };
    if (option == "--scenarios") {
      options.scenarios = std::strtol(value(), nullptr, 10);
    } else if (option == "--seconds") {
      options.seconds = std::strtod(value(), nullptr);
    } else if (option == "--seed") {
      options.seed = std::strtoull(value(), nullptr, 10);
      options.seeded = true;
    } else if (option == "--steps") {
      options.steps = static_cast<int>(std::strtol(value(), nullptr, 10));
    } else if (option == "--verbose" && equals == std::string::npos) {
      options.verbose = true;
    } else {
      Usage();
    }
  }
  if (!options.seeded) {
    if (const char* seed = std::getenv("PLMCOPY_SOAK_SEED")) {
      options.seed = std::strtoull(seed, nullptr, 10);
    } else {
      options.seed = static_cast<unsigned long long>(
                         std::chrono::system_clock::now().time_since_epoch().count()) %
                     1000000000ULL;
    }
  }
  if (options.scenarios < 0 && options.seconds < 0) options.scenarios = 100;
  return options;
}

// A crash or a host's fatal error inside a scenario still names its seed.
char g_crashNote[128];
unsigned int g_crashNoteLength = 0;  // write's count on every system

extern "C" void OnFatalSignal(int signal) {
  const ssize_t written = write(STDERR_FILENO, g_crashNote, g_crashNoteLength);
  (void)written;
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void NoteSeed(unsigned long long seed) {
  const int length = std::snprintf(g_crashNote, sizeof g_crashNote,
                                   "\nsoak: died in the scenario of seed %llu; replay: "
                                   "plmcopy-soak --seed %llu --scenarios 1 --verbose\n",
                                   seed, seed);
  g_crashNoteLength = length > 0 ? static_cast<unsigned int>(length) : 0;
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = Parse(argc, argv);
  std::signal(SIGABRT, OnFatalSignal);
  std::signal(SIGSEGV, OnFatalSignal);
#ifdef SIGBUS  // none on Windows
  std::signal(SIGBUS, OnFatalSignal);
#endif

  soak::Limits limits;
  limits.steps = options.steps;
  soak::Figures figures;
  const auto start = std::chrono::steady_clock::now();
  auto elapsed = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  std::printf("soak: first seed %llu\n", options.seed);
  for (long k = 0; options.scenarios < 0 || k < options.scenarios; ++k) {
    if (options.seconds >= 0 && elapsed() >= options.seconds) break;
    const unsigned long long seed = options.seed + static_cast<unsigned long long>(k);
    NoteSeed(seed);
    soak::SeededEntropy entropy(seed);
    soak::Scenario scenario(entropy, limits, figures);
    const bool passed = scenario.Run();
    if (!passed || options.verbose) {
      std::printf("scenario of seed %llu:\n", seed);
      for (std::size_t i = 0; i < scenario.Log().size(); ++i)
        std::printf("  %zu %s\n", i, scenario.Log()[i].c_str());
    }
    if (!passed) {
      std::printf("soak: FAILED in the scenario of seed %llu, %s\n", seed,
                  scenario.Failure().c_str());
      std::printf("soak: replay with: plmcopy-soak --seed %llu --scenarios 1 --verbose\n", seed);
      return 1;
    }
  }
  std::printf(
      "soak: %ld scenarios, %ld steps, %ld faults injected; handled %ld expands, %ld removals, "
      "%ld modification events; %ld manager operations; %.1f s\n",
      figures.scenarios, figures.steps, figures.faults, figures.expands, figures.removals,
      figures.modifications, figures.managerOperations, elapsed());
  std::printf("soak: %ld of the steps with a fault on whose outcome is not modelled\n",
              figures.looseSteps);
  for (const auto& kind : figures.faultsByKind)
    std::printf("soak: faults of kind %s: %ld\n", kind.first.c_str(), kind.second);
  return 0;
}
