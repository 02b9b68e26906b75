#include "TerminalSetup.h"

// clang-format off: the line editor's header needs stdio first.
#include <editline/readline.h>

#include <cstdio>
// clang-format on

#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "Completion.h"

namespace plmsim {

namespace {

constexpr int kHistoryLines = 1000;

sim::Host* g_host = nullptr;
std::vector<std::string> g_matches;

char* NextMatch(const char* /*text*/, int state) {
  static std::size_t next = 0;
  if (state == 0) next = 0;
  if (next >= g_matches.size()) return nullptr;
  return strdup(g_matches[next++].c_str());
}

char** Attempt(const char* text, int start, int /*end*/) {
  rl_attempted_completion_over = 1;  // no file names
  if (!g_host || start < 0) return nullptr;
  const Completions completions =
      Complete(*g_host, std::string(rl_line_buffer, static_cast<std::size_t>(start)), text);
  g_matches = completions.words;
  rl_completion_append_character = completions.pathGoesOn ? int{'/'} : int{' '};
  if (g_matches.empty()) return nullptr;
  return rl_completion_matches(text, NextMatch);
}

// The editor's emacs binding that cuts the whole line.
constexpr int kKillLine = 0x15;  // Ctrl-U

// Ctrl-C interrupts the read of the next key without ending the session;
// the key reader then hands the editor a cut of the whole line.
void Interrupted(int /*signal*/) {}

// The editor's key reader: one character, decoded from UTF-8, as the
// editor's own reader would give it.
int ReadKey(FILE* stream) {
  const int fd = fileno(stream);
  unsigned char byte = 0;
  while (true) {
    const ssize_t count = read(fd, &byte, 1);
    if (count == 1) break;
    if (count == 0 || errno != EINTR) return EOF;
    return kKillLine;
  }
  int length = 0;
  int code = byte;
  if (byte >= 0xF0) {
    length = 3;
    code = byte & 0x07;
  } else if (byte >= 0xE0) {
    length = 2;
    code = byte & 0x0F;
  } else if (byte >= 0xC0) {
    length = 1;
    code = byte & 0x1F;
  }
  for (int i = 0; i < length; ++i) {
    unsigned char next = 0;
    if (read(fd, &next, 1) != 1 || (next & 0xC0) != 0x80) return byte;
    code = (code << 6) | (next & 0x3F);
  }
  return code;
}

}  // namespace

std::string TerminalSetup::HistoryPath() {
  std::filesystem::path folder;
  if (const char* state = std::getenv("XDG_STATE_HOME"); state && *state == '/') {
    folder = state;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    folder = std::filesystem::path(home) / ".local" / "state";
  } else {
    return "";
  }
  return (folder / "plmcopy-sim" / "history").string();
}

TerminalSetup::TerminalSetup(sim::Host& host) : _history(HistoryPath()) {
  g_host = &host;
  // The user's character set, so that the editor takes what is typed in it.
  std::setlocale(LC_CTYPE, "");
  static char breaks[] = " \t";
  rl_completer_word_break_characters = breaks;
  rl_attempted_completion_function = Attempt;
  rl_catch_signals = 0;
  rl_getc_function = ReadKey;
  struct sigaction action {};
  action.sa_handler = Interrupted;
  action.sa_flags = 0;  // no restart: the read returns, and the line is cut
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  using_history();
  stifle_history(kHistoryLines);
  if (!_history.empty()) read_history(_history.c_str());
}

TerminalSetup::~TerminalSetup() {
  std::signal(SIGINT, SIG_DFL);
  rl_attempted_completion_function = nullptr;
  g_host = nullptr;
  g_matches.clear();
  if (_history.empty()) return;
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(_history).parent_path(), ignored);
  write_history(_history.c_str());
}

}  // namespace plmsim
