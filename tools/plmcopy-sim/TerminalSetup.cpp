#include "TerminalSetup.h"

// clang-format off: the line editor's header needs stdio first.
#include <editline/readline.h>

#include <cstdio>
// clang-format on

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
  rl_completion_append_character = completions.pathGoesOn ? '/' : ' ';
  if (g_matches.empty()) return nullptr;
  return rl_completion_matches(text, NextMatch);
}

// Ctrl-C: the line being typed is dropped and a fresh prompt shown. The
// editor is in the middle of a read; it redraws from its own state.
void ClearLine(int /*signal*/) {
  rl_replace_line("", 0);
  rl_crlf();
  rl_forced_update_display();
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
  static char breaks[] = " \t";
  rl_completer_word_break_characters = breaks;
  rl_attempted_completion_function = Attempt;
  rl_catch_signals = 0;
  struct sigaction action {};
  action.sa_handler = ClearLine;
  action.sa_flags = SA_RESTART;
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
