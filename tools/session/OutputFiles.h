// The files that a run writes besides standard output: none of them may be
// a file that the run reads, which opening it for writing would empty; and
// each must have taken all that it was given, as a full disk must not look
// like a finished run.
//
//   const std::string refused =
//       OverwrittenInput({{"--trace", trace}}, {{structure, "the structure file"}});
//   if (!refused.empty()) ...  // one line, exit code 2, before anything is opened
#ifndef PLMCOPY_SESSION_OUTPUTFILES_H
#define PLMCOPY_SESSION_OUTPUTFILES_H

#include <cstdio>
#include <string>
#include <vector>

namespace plmsim {

// A file that the run reads, and what it is to the run ("the structure
// file", "the script").
struct ReadFile {
  std::string path;
  std::string what;
};

// A file that the run writes, and the option that names it ("--trace").
struct WrittenFile {
  std::string option;
  std::string path;  // empty: none
};

// Empty when no file written is one of the regular files read: the same
// file by device and inode, whatever path names it (a link, another name
// of the folder). Else the line that refuses the first that is. A device
// or a pipe read is not refused: writing to one empties nothing.
std::string OverwrittenInput(const std::vector<WrittenFile>& written,
                             const std::vector<ReadFile>& read);

// Flushes the stream: true when it took all it was given; else false with
// ": " and the system's reason in reason (empty where it gives none).
bool StreamWritten(std::FILE* stream, std::string& reason);

// Empty when standard output (std::cout and stdout) took all it was given,
// flushed now; else the line that says it did not, with the reason.
std::string StandardOutputFault();
// The same, and closes the stream whatever the outcome.
bool StreamClosed(std::FILE* stream, std::string& reason);

}  // namespace plmsim

#endif
