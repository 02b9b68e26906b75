/*
 * Runs a program through posix_spawn, waits for its end, and makes uniquely named directories with
 * mkdtemp. The redirections are file actions carried out in the child, so the test process keeps
 * its own standard streams.
 */
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

#include "Program.h"
#include "ProgramPlatform.h"

namespace tooltest {

std::filesystem::path MakeScratchDirectory(const std::string& prefix) {
  // mkdtemp writes the name it chose over the six X in place, so the same string is the result.
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "XXXXXX")).string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch directory");
  return pattern;
}

bool RunWithFiles(const std::vector<std::string>& words, const std::string& inPath,
                  const std::string& outPath, const std::string& errPath, int& exitCode,
                  std::string& error) {
  // argv needs writable, null-terminated words; the copies own them and must live until the spawn.
  std::vector<std::string> copies = words;
  std::vector<char*> argv;
  argv.reserve(copies.size() + 1);
  for (std::string& word : copies) argv.push_back(word.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, inPath.c_str(), O_RDONLY, 0);
  if (outPath == kClosedOutput)
    posix_spawn_file_actions_addclose(&actions, 1);
  else
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawn returns the error number itself, so errno is not consulted.
  if (spawned != 0) {
    error = std::strerror(spawned);
    return false;
  }
  int status = 0;
  waitpid(child, &status, 0);
  // An exit with code 3 gives 3; an end by a signal gives -1.
  exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return true;
}

}  // namespace tooltest
