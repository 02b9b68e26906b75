// Where the library's trace lines go: a file named by --trace, written line
// by line so that `tail -f` follows a session; or standard error, where on
// a terminal each line is told apart from the simulator's own output and
// errors: dim, or after a "trace: " prefix when NO_COLOR is set.
#ifndef PLMCOPY_SIM_TRACEOUTPUT_H
#define PLMCOPY_SIM_TRACEOUTPUT_H

#include <cstdio>
#include <string>

namespace plmsim {

class TraceOutput {
 public:
  TraceOutput() = default;
  // Takes the trace back to standard error and closes what it opened.
  ~TraceOutput();
  TraceOutput(const TraceOutput&) = delete;
  TraceOutput& operator=(const TraceOutput&) = delete;

  // Sends the trace to the file (empty: standard error); false with error
  // set when the file cannot be written.
  bool Open(const std::string& path, std::string& error);
  // Flushes a trace file; false with error set when some line of it could
  // not be written (a full disk), which must not look like a finished run.
  bool Written(std::string& error);

 private:
  std::FILE* _file = nullptr;
  std::string _path;  // empty for standard error
};

}  // namespace plmsim

#endif
