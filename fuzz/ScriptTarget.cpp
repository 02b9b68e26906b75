// The script interpreter on hostile lines, over a fixed small structure that
// holds each kind of object the commands treat apart: a folder, a reference
// without the component interface, one without an alias, a part used twice.
// Each line runs as a terminal session runs it, going on after a bad one;
// every error must be one line, and the audit at the end must be clean.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "Interpreter.h"
#include "Simulation.h"
#include "TargetSupport.h"
#include "sim/nav/ProductStructure.h"
#include "structure/StructureFile.h"

namespace {

const char kStructure[] = R"json({
  "references": [
    {"id": "Bike", "instances": [
      {"id": "Frame.1", "of": "Frame"}, {"id": "Wheel.1", "of": "Wheel"},
      {"id": "Wheel.2", "of": "Wheel"}, {"id": "Work.1", "of": "Work"}]},
    {"id": "Wheel", "instances": [{"id": "Hub.1", "of": "Hub"}, {"id": "Rim.1", "of": "Rim"}]},
    {"id": "Hub", "instances": [{"id": "Axle.1", "of": "Axle", "component": false}]},
    {"id": "Work", "folder": [false, true], "instances": [{"id": "Sketch.1", "of": "Sketch"}]},
    {"id": "Frame", "alias": null}, {"id": "Rim", "component": false},
    {"id": "Axle"}, {"id": "Sketch"}, {"id": "Spare"}],
  "roots": [{"reference": "Bike", "tree": "Main"}, {"reference": "Spare"}]})json";

const sim::ProductStructure& Structure() {
  static const sim::ProductStructure structure = [] {
    sim::ProductStructure parsed;
    std::string error;
    if (!structure::ParseStructure(kStructure, "fuzz structure", parsed, error)) {
      std::fprintf(stderr, "fuzz: %s\n", error.c_str());
      std::abort();
    }
    return parsed;
  }();
  return structure;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  fuzzcheck::QuietTrace();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  // As the program's reader gives lines: the mark at the start skipped, the
  // carriage return before a line feed dropped.
  if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
  plmsim::Simulation simulation(Structure());
  std::ostringstream out;
  plmsim::Interpreter interpreter(simulation.GetHost(), out, true);
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    start = end + 1;
    std::string error;
    const plmsim::Interpreter::Outcome outcome = interpreter.Run(line, error);
    out.str(std::string());
    if (outcome == plmsim::Interpreter::Outcome::Quit) break;
    if (outcome == plmsim::Interpreter::Outcome::Error) fuzzcheck::CheckMessage(error);
  }
  const std::vector<std::string> reports = simulation.Finish();
  if (reports.empty()) return 0;
  for (const std::string& report : reports)
    std::fprintf(stderr, "fuzz: audit: %s\n", report.c_str());
  std::abort();
}
