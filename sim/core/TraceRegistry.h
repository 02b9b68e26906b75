// The host's trace channels, for the whole process: they exist from the
// moment a library constructs one, before any host object does.
//
// A channel writes each finished line to its output ("STDERR" is standard
// error, unless redirected). A capture collects the lines of one channel for
// a test, and by default keeps them off the output.
#ifndef SIM_CORE_TRACEREGISTRY_H
#define SIM_CORE_TRACEREGISTRY_H

#include <cstdio>
#include <string>
#include <vector>

namespace sim {

struct TraceChannelInfo {
  std::string name;
  std::string description;
  int mode = 0;
  std::string output;
  int size = 0;
};

class TraceRegistry {
 public:
  static TraceRegistry& Get();

  // The open channel of that name, or null.
  const TraceChannelInfo* Find(const std::string& name) const;
  // Lines of an output go to file instead (null: back to the default).
  void Redirect(const std::string& output, std::FILE* file);

  // Used by QUVTrace.
  void* Open(const char* name, const char* description, int mode, const char* output, int size);
  void Close(void* handle);
  void Put(void* handle, const char* text);
  void EndLine(void* handle);

 private:
  friend class TraceCapture;
  struct Channel;
  struct Capture {
    std::string channel;
    bool echo;
    std::vector<std::string>* lines;
  };

  TraceRegistry() = default;
  void Emit(Channel& channel, const std::string& line);

  std::vector<Channel*> _channels;
  std::vector<Capture> _captures;
  std::vector<std::pair<std::string, std::FILE*>> _redirects;
};

// Collects the lines written to one channel while it lives.
class TraceCapture {
 public:
  explicit TraceCapture(std::string channel = "PLMCopy", bool echo = false);
  ~TraceCapture();
  TraceCapture(const TraceCapture&) = delete;
  TraceCapture& operator=(const TraceCapture&) = delete;

  const std::vector<std::string>& Lines() const { return _lines; }
  void Clear() { _lines.clear(); }

 private:
  std::vector<std::string> _lines;
};

}  // namespace sim

#endif
