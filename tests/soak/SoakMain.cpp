// The soak: plays seeded random scenarios against the library on the
// substitute host and stops at the first broken invariant, printing the seed
// that replays it.
//
//   plmcopy-soak --scenarios 300            a bounded count
//   plmcopy-soak --seconds 3600             for as long as asked
//   plmcopy-soak --seed 1234 --scenarios 1  replays one scenario, with its steps
//   plmcopy-soak --seed 1234 --scenarios 1 --dump-decisions FILE
//                                           and writes its decisions as the
//                                           fuzz target's input
//
// Scenario k of a run uses the seed S + k, where S comes from --seed, else
// from the environment variable PLMCOPY_SOAK_SEED, else from the clock.
#include <getopt.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "soak/Decisions.h"
#include "soak/RawFile.h"
#include "soak/Scenario.h"

namespace {

struct Options {
  long scenarios = -1;  // -1: as many as the time allows
  double seconds = -1;  // -1: no time limit
  unsigned long long seed = 0;
  bool seeded = false;
  int steps = 120;
  bool verbose = false;
  std::string decisions;  // not empty: the file of each scenario's decisions
};

const char kUsage[] =
    "usage: plmcopy-soak [--scenarios N] [--seconds S] [--seed X] [--steps M] [--verbose]\n"
    "                    [--dump-decisions FILE]\n";

[[noreturn]] void Usage(int status) {
  std::fputs(kUsage, status == 0 ? stdout : stderr);
  std::exit(status);
}

[[noreturn]] void BadNumber(const char* what, const char* text, const std::string& range) {
  std::fprintf(stderr, "plmcopy-soak: %s takes %s, not \"%s\"\n", what, range.c_str(), text);
  Usage(2);
}

// The whole text as a whole number up to high, else the usage.
unsigned long long Whole(const char* what, const char* text, unsigned long long low,
                         unsigned long long high) {
  char* end = nullptr;
  errno = 0;
  const unsigned long long value = std::strtoull(text, &end, 10);
  if (*text < '0' || *text > '9' || *end != '\0' || errno != 0 || value < low || value > high)
    BadNumber(what, text,
              "a whole number from " + std::to_string(low) + " to " + std::to_string(high));
  return value;
}

double Seconds(const char* text) {
  char* end = nullptr;
  const double seconds = std::strtod(text, &end);
  if (*text == '\0' || *end != '\0' || !(seconds >= 0 && seconds < 1e9))
    BadNumber("--seconds", text, "a count of seconds");
  return seconds;
}

Options Parse(int argc, char** argv) {
  enum : int { kScenarios = 256, kSeconds, kSeed, kSteps, kVerbose, kDecisions, kHelp };
  static const option longOptions[] = {
      {"scenarios", required_argument, nullptr, kScenarios},
      {"seconds", required_argument, nullptr, kSeconds},
      {"seed", required_argument, nullptr, kSeed},
      {"steps", required_argument, nullptr, kSteps},
      {"verbose", no_argument, nullptr, kVerbose},
      {"dump-decisions", required_argument, nullptr, kDecisions},
      {"help", no_argument, nullptr, kHelp},
      {nullptr, 0, nullptr, 0},
  };
  Options options;
  for (int got; (got = getopt_long(argc, argv, "+", longOptions, nullptr)) != -1;) {
    switch (got) {
      case kScenarios:
        options.scenarios = static_cast<long>(Whole("--scenarios", optarg, 0, 1000000000));
        break;
      case kSeconds:
        options.seconds = Seconds(optarg);
        break;
      case kSeed:
        options.seed = Whole("--seed", optarg, 0, ULLONG_MAX);
        options.seeded = true;
        break;
      case kSteps:
        options.steps = static_cast<int>(Whole("--steps", optarg, 1, 10000));
        break;
      case kVerbose:
        options.verbose = true;
        break;
      case kDecisions:
        options.decisions = optarg;
        break;
      case kHelp:
        Usage(0);
      default:  // getopt_long has said what is wrong
        Usage(2);
    }
  }
  if (optind < argc) {
    std::fprintf(stderr, "plmcopy-soak: unknown argument \"%s\"\n", argv[optind]);
    Usage(2);
  }
  if (!options.seeded) {
    if (const char* seed = std::getenv("PLMCOPY_SOAK_SEED")) {
      options.seed = Whole("PLMCOPY_SOAK_SEED", seed, 0, ULLONG_MAX);
    } else {
      options.seed = static_cast<unsigned long long>(
                         std::chrono::system_clock::now().time_since_epoch().count()) %
                     1000000000ULL;
    }
  }
  if (options.scenarios < 0 && options.seconds < 0) options.scenarios = 100;
  return options;
}

// The file of decisions holds the scenario played last: each scenario
// starts it anew with the header of its limits.
class DecisionsFile {
 public:
  explicit DecisionsFile(const std::string& path) : _path(path) {
    if (path.empty()) return;
    _fd = soak::OpenEmptied(path);
    if (_fd < 0) {
      std::fprintf(stderr, "plmcopy-soak: %s: cannot write the decisions there: %s\n", path.c_str(),
                   std::strerror(errno));
      std::exit(2);
    }
  }
  ~DecisionsFile() {
    if (_fd >= 0) soak::CloseFile(_fd);
  }
  DecisionsFile(const DecisionsFile&) = delete;
  DecisionsFile& operator=(const DecisionsFile&) = delete;

  // The descriptor that the scenario's decisions go to, -1 for none.
  int Start(const soak::Limits& limits) {
    if (_fd < 0) return -1;
    const std::string header = soak::DecisionsHeader(limits);
    if (!soak::Empty(_fd) || !soak::WriteAll(_fd, header.data(), header.size())) {
      std::fprintf(stderr, "plmcopy-soak: %s: cannot write the decisions: %s\n", _path.c_str(),
                   std::strerror(errno));
      std::exit(2);
    }
    return _fd;
  }
  const std::string& Path() const { return _path; }

 private:
  std::string _path;
  int _fd = -1;
};

// A crash or a host's fatal error inside a scenario still names its seed.
char g_crashNote[192];               // room for the text with two seeds of 20 digits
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
  // snprintf gives the length that the whole text would take; the note
  // written is what the buffer holds.
  const int held = length < static_cast<int>(sizeof g_crashNote)
                       ? length
                       : static_cast<int>(sizeof g_crashNote) - 1;
  g_crashNoteLength = held > 0 ? static_cast<unsigned int>(held) : 0;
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
  DecisionsFile decisions(options.decisions);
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
    soak::SeededEntropy seeded(seed);
    soak::RecordingEntropy recording(seeded, decisions.Start(limits));
    soak::Entropy& entropy =
        options.decisions.empty() ? static_cast<soak::Entropy&>(seeded) : recording;
    soak::Scenario scenario(entropy, limits, figures);
    const bool passed = scenario.Run();
    if (!recording.Fault().empty()) {
      std::fprintf(stderr, "plmcopy-soak: %s: %s\n", options.decisions.c_str(),
                   recording.Fault().c_str());
      return 2;
    }
    if (!passed || options.verbose) {
      std::printf("scenario of seed %llu:\n", seed);
      for (std::size_t i = 0; i < scenario.Log().size(); ++i)
        std::printf("  %zu %s\n", i, scenario.Log()[i].c_str());
    }
    if (!passed) {
      std::printf("soak: FAILED in the scenario of seed %llu, %s\n", seed,
                  scenario.Failure().c_str());
      std::printf("soak: replay with: plmcopy-soak --seed %llu --scenarios 1 --verbose\n", seed);
      if (!options.decisions.empty())
        std::printf("soak: its decisions, as the fuzz target's input: %s\n",
                    options.decisions.c_str());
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
