/*
 * Chooses the stream for the trace registry's "STDERR" output and holds it for the life of the
 * object. Open leaves _file null when plain standard error will do, and the other methods then
 * have nothing to undo or check. Written has to come before destruction, since the destructor
 * reports no failure.
 */
#include "TraceOutput.h"

#include <cstdlib>

#include "OutputFiles.h"
#include "Platform.h"
#include "sim/core/TraceRegistry.h"

namespace plmsim {

namespace {

constexpr const char kDim[] = "\033[2m";
constexpr const char kPlain[] = "\033[0m";

// NO_COLOR counts when set and not empty.
bool NoColor() {
  const char* value = std::getenv("NO_COLOR");
  return value && *value;
}

}  // namespace

TraceOutput::~TraceOutput() {
  if (!_file) return;
  // Redirected before the close, so that the registry never holds a closed stream.
  sim::TraceRegistry::Get().Redirect("STDERR", nullptr);
  std::fclose(_file);
}

bool TraceOutput::Open(const std::string& path, std::string& error) {
  if (!path.empty()) {
    _file = std::fopen(path.c_str(), "wb");
    if (!_file) {
      error = path + ": cannot write the trace there";
      return false;
    }
    _path = path;
  } else {
    if (!IsTerminal(kStandardError)) return true;
    _file =
        NoColor() ? OpenMarkedStandardError("trace: ", "") : OpenMarkedStandardError(kDim, kPlain);
    if (!_file) return true;  // undecorated, then
  }
  // One line at a time: a session's trace is readable while it runs.
  std::setvbuf(_file, nullptr, _IOLBF, 0);
  sim::TraceRegistry::Get().Redirect("STDERR", _file);
  return true;
}

bool TraceOutput::Written(std::string& error) {
  // A decorated standard error has a stream but no path, and is not checked.
  if (!_file || _path.empty()) return true;
  std::string reason;
  if (StreamWritten(_file, reason)) return true;
  error = _path + ": cannot write the trace" + reason;
  return false;
}

}  // namespace plmsim
