/*
 * Starts a program with its standard streams tied to files and hands its exit code and text to the
 * tests. A Scratch owns the directory that holds the inputs and the caught output, so it must
 * outlive the runs that use it. RunProgram and RunProgramAt both go through Run, which leaves
 * starting and waiting to RunWithFiles and then reads the files back. A later run in the same
 * Scratch overwrites the caught files, so ProgramRun keeps their text.
 */
#include "Program.h"

#include <fstream>
#include <sstream>

#include "ProgramPlatform.h"

namespace tooltest {

Scratch::Scratch() : _dir(MakeScratchDirectory("plmcopy-sim-")) {}

Scratch::~Scratch() {
  // The overload with an error code keeps a failed removal from throwing out of the destructor,
  // which would end the test program.
  std::error_code ignored;
  std::filesystem::remove_all(_dir, ignored);
}

std::string Scratch::Write(const std::string& name, const std::string& text) const {
  std::string path = (_dir / name).string();
  // The temporary stream closes at the end of this statement, so the text is in the file before
  // the path is returned.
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
  ProgramRun run;
  std::string error;
  // When the start fails, exitCode keeps its -1 and err tells why.
  if (!RunWithFiles(words, stdinFile, outPath, errPath, run.exitCode, error)) {
    run.err = "cannot start " + words[0] + ": " + error;
    return run;
  }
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
                        const std::vector<std::string>& arguments, const std::string& stdoutFile) {
  return Run(program, scratch, arguments, kNullDevice, stdoutFile);
}

}  // namespace tooltest
