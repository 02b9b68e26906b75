// Our STEP reader against Open CASCADE's on hostile bytes. Open CASCADE
// reads each input in a child process of its own, since its parser crashes
// on some inputs and keeps state from one parse to the next; an input that
// it does not read to an end (a crash, a hang of more than ten seconds) is
// passed. Where the two readers disagree (both read but the contents differ,
// or only one reads), the input is kept in $PLMCOPY_DIFF_DIR, a folder for
// each kind of disagreement, the first few of each: the disagreements are
// for a person to judge, since the two readers are lenient in different
// places. Not run in CI: it needs Open CASCADE, and each input costs a fork
// and Open CASCADE's start.
#include <sanitizer/common_interface_defs.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "OcctStepContent.h"
#include "TargetSupport.h"
#include "step/StepContentText.h"
#include "structure/StepModel.h"

namespace {

constexpr unsigned kChildSeconds = 10;
constexpr int kKeptOfEachKind = 5;

struct OracleRun {
  bool finished = false;  // false: crashed or hung
  bool read = false;
  std::string text;  // the content, or the error
};

OracleRun RunOracle(const std::string& input) {
  OracleRun run;
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return run;
  const pid_t child = fork();
  if (child < 0) {
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    return run;
  }
  if (child == 0) {
    close(pipeEnds[0]);
    // A crash of the oracle ends the child without a word: no report of
    // the sanitizers, no input kept by libFuzzer, whose handlers the child
    // inherits.
    __sanitizer_set_death_callback([] { _exit(3); });
    for (const int signal : {SIGALRM, SIGSEGV, SIGBUS, SIGABRT, SIGFPE, SIGILL})
      std::signal(signal, SIG_DFL);
    alarm(kChildSeconds);
    std::FILE* nowhere = std::fopen("/dev/null", "w");
    if (nowhere) {
      dup2(fileno(nowhere), 1);
      dup2(fileno(nowhere), 2);
    }
    std::istringstream in(input);
    structure::StepFileContent content;
    std::string error;
    const bool read = plmoracle::ReadStepContentWithOcct(in, "input.stp", content, error);
    const std::string answer =
        (read ? "1" : "0") + (read ? plmtest::StepContentText(content) : error);
    std::size_t written = 0;
    while (written < answer.size()) {
      const ssize_t n = write(pipeEnds[1], answer.data() + written, answer.size() - written);
      if (n <= 0) break;
      written += static_cast<std::size_t>(n);
    }
    _exit(0);
  }
  close(pipeEnds[1]);
  std::string answer;
  char buffer[4096];
  for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
    answer.append(buffer, static_cast<std::size_t>(n));
  close(pipeEnds[0]);
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
      answer.empty())
    return run;
  run.finished = true;
  run.read = answer[0] == '1';
  run.text = answer.substr(1);
  return run;
}

// A kind of error: its words, without its numbers and quoted texts.
std::string Kind(const std::string& error) {
  std::string kind;
  bool quoted = false;
  for (const char c : error) {
    if (c == '"') {
      quoted = !quoted;
      continue;
    }
    if (quoted) continue;
    if (std::isalpha(static_cast<unsigned char>(c)))
      kind += c;
    else if (!kind.empty() && kind.back() != '-')
      kind += '-';
    if (kind.size() >= 80) break;
  }
  return kind;
}

void Keep(const std::string& kind, const std::string& input) {
  const char* folder = std::getenv("PLMCOPY_DIFF_DIR");
  if (!folder) return;
  namespace fs = std::filesystem;
  std::error_code code;
  const fs::path place = fs::path(folder) / kind;
  fs::create_directories(place, code);
  int kept = 0;
  for (auto it = fs::directory_iterator(place, code); !code && it != fs::directory_iterator();
       it.increment(code))
    ++kept;
  if (kept >= kKeptOfEachKind) return;
  std::ofstream(place / std::to_string(std::hash<std::string>()(input)), std::ios::binary) << input;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  // A child that dies is the oracle's fault, which libFuzzer need not hear.
  std::signal(SIGCHLD, SIG_DFL);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::istringstream in(input);
  structure::StepFileContent content;
  std::string error;
  const bool read = structure::ReadStepContent(in, "input.stp", content, error);
  if (!read) fuzzcheck::CheckMessage(error);
  const OracleRun oracle = RunOracle(input);
  if (!oracle.finished) return 0;
  if (read && oracle.read) {
    if (plmtest::StepContentText(content) != oracle.text) Keep("content", input);
  } else if (read) {
    Keep("only-ours/" + Kind(oracle.text), input);
  } else if (oracle.read) {
    Keep("only-occt/" + Kind(error.substr(error.find(": ") + 2)), input);
  }
  return 0;
}
