// The host's record of the calls that it served, one line per call:
//
//   Operation.AddComponent(Rim, Rim.1) -> 0
//
// Off unless a test turns it on; a disabled category costs one test per call.
// Every category goes into the one list, in the order of the calls, so that
// a test can order a trace line or a performance event against host calls:
//
//   Trace(PLMCopy): SetStringValue:4
//   Nav(Rim).SetStringValue(duplicationStatus, 4)
#ifndef SIM_CORE_JOURNAL_H
#define SIM_CORE_JOURNAL_H

#include <initializer_list>
#include <string>
#include <vector>

namespace sim {

class Journal {
 public:
  enum Category : unsigned {
    Calls = 1,       // host operations
    References = 2,  // AddRef, Release and QueryInterface
    // Calls that only give an object or a text: the current layout, its
    // windows, a window's editor and view, the selected editor, the desk
    // session, GetImpl, the identificator conversions, a parameter's text.
    Lookups = 4,
    Trace = 8,  // finished lines of the trace channels
    Perf = 16,  // performance events begun and ended
    All = 31
  };

  bool On(Category category = Calls) const { return (_mask & category) != 0; }
  void Enable(unsigned mask = Calls) { _mask = mask; }
  void Disable() { _mask = 0; }

  // receiver.method(arguments) -> result; no arrow when result is empty.
  void Record(const std::string& receiver, const char* method,
              std::initializer_list<std::string> arguments, const std::string& result = "");

  // A line as it is, for what is no call.
  void Note(std::string line) { _lines.push_back(std::move(line)); }

  const std::vector<std::string>& Lines() const { return _lines; }
  // The lines that contain the text, in order.
  std::vector<std::string> Containing(const std::string& text) const;
  void Clear() { _lines.clear(); }

 private:
  unsigned _mask = 0;
  std::vector<std::string> _lines;
};

}  // namespace sim

#endif
