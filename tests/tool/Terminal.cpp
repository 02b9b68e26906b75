/*
 * Starts the simulator as a child on a pseudo-terminal and drives it from the master end. Typed
 * keys are written to that end; what the child prints is gathered in one growing screen buffer,
 * and only while a wait or the exit call is reading. Waits for text move a mark through that
 * buffer, so each looks only past the previous match and they must be made in the order the output
 * comes.
 */
#include "Terminal.h"

#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <stdexcept>

namespace tooltest {

namespace {

constexpr int kPatienceMs = 60000;

// Whether patienceMs have passed since start, by the clock: a program that
// writes in many small pieces must not use up the patience in reads.
bool OutOfPatience(std::chrono::steady_clock::time_point start, int patienceMs) {
  return std::chrono::steady_clock::now() - start >= std::chrono::milliseconds(patienceMs);
}

}  // namespace

Terminal::Terminal(const std::vector<std::string>& arguments,
                   const std::vector<std::string>& environment) {
  std::vector<std::string> words{PLMCOPY_SIM};
  words.insert(words.end(), arguments.begin(), arguments.end());
  struct winsize size {};
  size.ws_row = 50;
  size.ws_col = 200;
  _child = forkpty(&_fd, nullptr, nullptr, &size);
  if (_child < 0) throw std::runtime_error("cannot open a pseudo-terminal");
  if (_child == 0) {
    // Set before the loop, so an entry of environment can still replace it.
    setenv("TERM", "xterm", 1);
    for (const std::string& variable : environment) {
      // Only the first '=' divides: "A=b=c" sets A to "b=c".
      const std::size_t equals = variable.find('=');
      if (equals == std::string::npos)
        unsetenv(variable.c_str());
      else
        setenv(variable.substr(0, equals).c_str(), variable.c_str() + equals + 1, 1);
    }
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    // The path is also the program's own first argument.
    execv(argv[0], argv.data());
    // Reached only when execv fails; _exit skips the exit handlers and buffered output copied from
    // the parent, and Exit() then gives 127.
    _exit(127);
  }
}

Terminal::~Terminal() {
  if (_child > 0) {
    kill(_child, SIGKILL);
    waitpid(_child, nullptr, 0);
  }
  if (_fd >= 0) close(_fd);
}

void Terminal::Type(const std::string& keys) {
  std::size_t done = 0;
  while (done < keys.size()) {
    // A write may take only part of the keys, so the loop goes on from the rest.
    const ssize_t written = write(_fd, keys.data() + done, keys.size() - done);
    if (written <= 0) return;
    done += static_cast<std::size_t>(written);
  }
}

bool Terminal::ReadSome(int timeoutMs) {
  pollfd ready{_fd, POLLIN, 0};
  // A timeout returns false with _closed unset, which is how callers tell silence from the end.
  if (poll(&ready, 1, timeoutMs) <= 0) return false;
  char buffer[4096];
  const ssize_t count = read(_fd, buffer, sizeof buffer);
  if (count <= 0) {
    _closed = true;  // EIO: the program has ended
    return false;
  }
  _screen.append(buffer, static_cast<std::size_t>(count));
  return true;
}

bool Terminal::WaitFor(const std::string& text, int patienceMs) {
  const auto start = std::chrono::steady_clock::now();
  while (!OutOfPatience(start, patienceMs)) {
    // Searched before reading, as the text may have arrived with an earlier read; starting at
    // _seen again also finds a text split between two reads.
    const std::size_t found = _screen.find(text, _seen);
    if (found != std::string::npos) {
      _seen = found + text.size();
      return true;
    }
    if (!ReadSome(100) && _closed) return false;
  }
  return false;
}

bool Terminal::WaitForKeys() {
  // The two ends of a pseudo-terminal share its modes: the master reads them.
  const auto start = std::chrono::steady_clock::now();
  while (!OutOfPatience(start, kPatienceMs)) {
    termios modes{};
    // ICANON off means line mode has ended.
    if (tcgetattr(_fd, &modes) == 0 && (modes.c_lflag & ICANON) == 0) return true;
    if (!ReadSome(10) && _closed) return false;
  }
  return false;
}

int Terminal::Exit() {
  while (!_closed && ReadSome(kPatienceMs)) {
  }
  if (!_closed) kill(_child, SIGKILL);
  int status = 0;
  waitpid(_child, &status, 0);
  // Keeps the destructor from killing or awaiting a process already reaped.
  _child = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace tooltest
