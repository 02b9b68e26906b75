// Runs plmcopy-sim on a pseudo-terminal, as a user at a terminal runs it:
// keys go in, the screen's bytes come out.
#ifndef TESTS_TOOL_TERMINAL_H
#define TESTS_TOOL_TERMINAL_H

#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

namespace tooltest {

class Terminal {
 public:
  // Starts the program with the arguments; each of environment sets a
  // variable ("NAME=value") or, without '=', removes it. TERM is xterm.
  Terminal(const std::vector<std::string>& arguments,
           const std::vector<std::string>& environment = {});
  // Kills the program if it still runs.
  ~Terminal();
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  void Type(const std::string& keys);
  // Reads until the screen's bytes since the last wait hold the text, for
  // up to a minute (or patienceMs); false when the program ends or the time
  // passes.
  bool WaitFor(const std::string& text, int patienceMs = 60000);
  // Waits, for up to a minute, until the program reads the terminal key by
  // key (its line editor has taken it out of line mode): keys typed before
  // that are echoed by the terminal itself and may be read as a line.
  bool WaitForKeys();
  // Everything the program has written so far.
  const std::string& Screen() const { return _screen; }
  // Waits for the program's end; its exit code, -1 when a signal ended it.
  int Exit();

 private:
  bool ReadSome(int timeoutMs);

  pid_t _child = -1;
  int _fd = -1;
  std::string _screen;
  std::size_t _seen = 0;  // of _screen, matched by an earlier wait
  bool _closed = false;   // the program has closed the terminal
};

}  // namespace tooltest

#endif
