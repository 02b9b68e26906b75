/*
 * Starts the simulator as a child process and collects its exit code and what it printed. Run is
 * the common path behind RunProgram and RunProgramAt: it points the child's three standard streams
 * at files, waits for its end, then reads the files back. Those files lie in the caller's Scratch,
 * so a second run in the same Scratch overwrites the output of the first.
 */
#include "Program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tooltest {

Scratch::Scratch() {
  std::string pattern = (std::filesystem::temp_directory_path() / "plmcopy-sim-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch directory");
  _dir = pattern;
}

Scratch::~Scratch() {
  // The error_code overload reports a failed removal instead of throwing, as an exception leaving
  // a destructor would end the test program.
  std::error_code ignored;
  std::filesystem::remove_all(_dir, ignored);
}

std::string Scratch::Write(const std::string& name, const std::string& text) const {
  std::string path = (_dir / name).string();
  // The temporary stream closes at the end of this statement, so the text is on file before a
  // child opens it.
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::string ToolData(const std::string& name) { return std::string(TOOL_DATA) + "/" + name; }

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  // A final line feed adds no empty line: "a\nb\n" gives two lines, and empty text gives none.
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

namespace {

ProgramRun Run(const std::string& program, const Scratch& scratch,
               const std::vector<std::string>& arguments, const std::string& stdinFile,
               const std::string& stdoutFile) {
  const std::string outPath = stdoutFile.empty() ? (scratch.Dir() / "stdout").string() : stdoutFile;
  const std::string errPath = (scratch.Dir() / "stderr").string();
  std::vector<std::string> words{program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  argv.reserve(words.size() + 1);
  // argv points into the strings of words, so words must neither grow nor go away before the
  // spawn.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, stdinFile.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  pid_t child = 0;
  // posix_spawn returns an error number instead of setting errno, and takes argv[0] as a path
  // without searching PATH.
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ProgramRun run;
  if (spawned != 0) {
    run.err = "cannot start " + words[0];
    return run;
  }
  int status = 0;
  waitpid(child, &status, 0);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (stdoutFile.empty()) run.out = ReadFile(outPath);
  run.err = ReadFile(errPath);
  return run;
}

}  // namespace

ProgramRun RunProgram(const Scratch& scratch, const std::vector<std::string>& arguments,
                      const std::string& stdinFile, const std::string& stdoutFile) {
  return Run(PLMCOPY_SIM, scratch, arguments, stdinFile, stdoutFile);
}

ProgramRun RunProgramAt(const std::string& program, const Scratch& scratch,
                        const std::vector<std::string>& arguments) {
  return Run(program, scratch, arguments, "/dev/null", std::string());
}

}  // namespace tooltest
