// plmcopy-gui: the PLM copy command's window around the navigator manager,
// on the built-in sample or a structure file; with a script, the window
// plays it through its widgets and exits.
//
// Exit codes: 0 done; 1 the host's audit found a reference fault; 2 bad
// input (arguments, structure file, script line), with nothing run after it.
#include <QApplication>
#include <QPixmap>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>

#include "CopyWindow.h"
#include "GuiOptions.h"
#include "ScriptPlayer.h"
#include "sim/core/TraceRegistry.h"

namespace {

constexpr int kBadInput = 2;

void Report(const std::string& message) {
  std::cout.flush();
  std::fprintf(stderr, "plmcopy-gui: %s\n", message.c_str());
}

int Play(const plmgui::GuiOptions& options, plmgui::CopyWindow& window) {
  window.SetErrorHandler([](const QString& message) { Report(message.toStdString()); });
  if (!window.Open(options.structure)) return kBadInput;
  window.show();
  QApplication::processEvents();
  if (!options.script.empty()) {
    std::ifstream script(options.script);
    if (!script) {
      Report(options.script + ": cannot open the script");
      return kBadInput;
    }
    std::string error;
    plmgui::ScriptPlayer player(window, std::cout, options.quiet);
    if (!player.Play(script, options.script, error)) {
      Report(error);
      return kBadInput;
    }
  }
  if (!options.screenshot.empty()) {
    QApplication::processEvents();
    if (!window.grab().save(QString::fromStdString(options.screenshot), "PNG")) {
      Report(options.screenshot + ": cannot write the screenshot there");
      return kBadInput;
    }
  }
  if (!options.script.empty() || !options.screenshot.empty()) return 0;
  // From here on the user acts; a file that does not load is a message box.
  window.SetErrorHandler(nullptr);
  return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
  // Help needs no display.
  for (int index = 1; index < argc; ++index)
    if (std::strcmp(argv[index], "--help") == 0 || std::strcmp(argv[index], "-h") == 0) {
      std::fputs(plmgui::GuiUsage(), stdout);
      return 0;
    }
  QApplication application(argc, argv);  // takes Qt's own arguments out
  plmgui::GuiOptions options;
  std::string error;
  if (!plmgui::ParseGuiOptions(argc, argv, options, error)) {
    Report(error);
    std::fputs(plmgui::GuiUsage(), stderr);
    return kBadInput;
  }
  std::FILE* trace = nullptr;
  if (!options.trace.empty()) {
    trace = std::fopen(options.trace.c_str(), "w");
    if (!trace) {
      Report(options.trace + ": cannot write the trace there");
      return kBadInput;
    }
    sim::TraceRegistry::Get().Redirect("STDERR", trace);
  }
  int status = 0;
  {
    plmgui::CopyWindow window;
    status = Play(options, window);
    std::cout.flush();
    window.Finish();
    for (const std::string& report : window.AuditReports()) Report("host audit: " + report);
    if (!window.AuditReports().empty()) status = 1;
  }
  if (trace) {
    sim::TraceRegistry::Get().Redirect("STDERR", nullptr);
    std::fclose(trace);
  }
  return status;
}
