// plmcopy-gui: the PLM copy command's window around the navigator manager,
// on the built-in sample or a structure file; with a script, the window
// plays it through its widgets and exits.
//
// Exit codes: 0 done; 1 the host's audit found a reference fault; 2 bad
// input (arguments; in a run with --script or --screenshot, the structure
// file and a script line; an output file that cannot be opened or is a
// file the run reads), with nothing run after it; 3 output lost: standard
// output, the trace or the screenshot could not be written to its end.
#include <QApplication>
#include <QMessageBox>
#include <QPixmap>
#include <QSettings>
#include <cstdio>
#include <iostream>
#include <memory>

#include "CopyWindow.h"
#include "Descriptors.h"
#include "GuiOptions.h"
#include "LineReader.h"
#include "OutputFiles.h"
#include "Screenshot.h"
#include "ScriptPlayer.h"
#include "sim/core/TraceRegistry.h"

namespace {

constexpr int kBadInput = 2;
constexpr int kOutputFailed = 3;

void Report(const std::string& message) {
  std::cout.flush();
  std::fprintf(stderr, "plmcopy-gui: %s\n", message.c_str());
}

// A script or a screenshot: the errors on standard error, and the first one
// ends the run.
int PlayUnattended(const plmgui::GuiOptions& options, plmgui::CopyWindow& window) {
  window.SetErrorHandler([](const QString& message) { Report(message.toStdString()); });
  if (!window.Open(options.structure)) return kBadInput;
  window.show();
  QApplication::processEvents();
  if (!options.script.empty()) {
    // Read as plmcopy-sim reads it, with its limits and its errors.
    std::string error;
    const std::unique_ptr<plmsim::LineReader> script = plmsim::ScriptLines(options.script, error);
    if (!script) {
      Report(error);
      return kBadInput;
    }
    plmgui::ScriptPlayer player(window, std::cout, options.quiet);
    if (!player.Play(*script, options.script, error)) {
      Report(error);
      return kBadInput;
    }
  }
  if (!options.screenshot.empty()) {
    QApplication::processEvents();
    std::string error;
    const plmgui::ScreenshotResult shot =
        plmgui::WriteScreenshot(window, options.screenshot, error);
    if (shot != plmgui::ScreenshotResult::Written) {
      Report(error);
      return shot == plmgui::ScreenshotResult::NotOpened ? kBadInput : kOutputFailed;
    }
  }
  return 0;
}

// The user acts: the window keeps its settings, and a structure that does
// not load is a message box over the window as well as a line on standard
// error, for a user who started the program from a desktop.
int PlayWithUser(const plmgui::GuiOptions& options, plmgui::CopyWindow& window) {
  QSettings settings;
  window.KeepSettingsIn(&settings);
  window.show();
  window.SetErrorHandler([&window](const QString& message) {
    Report(message.toStdString());
    QMessageBox::critical(&window, QStringLiteral("plmcopy-gui"), message);
  });
  window.Open(options.structure);
  window.SetErrorHandler(nullptr);
  return QApplication::exec();
}

// The line that refuses the first output file that is a file the run
// reads (the structure file, the script); empty when none is. The files
// that a STEP assembly references are known only once it is loaded, after
// the trace has been opened, and are not looked at.
std::string OverwrittenInput(const plmgui::GuiOptions& options) {
  std::vector<plmsim::ReadFile> read;
  if (!options.structure.empty()) read.push_back({options.structure, "the structure file"});
  if (!options.script.empty()) read.push_back({options.script, "the script"});
  return plmsim::OverwrittenInput(
      {{"--trace", options.trace}, {"--screenshot", options.screenshot}}, read);
}

// Standard output and the trace file took all they were given: a full disk
// must not look like a finished run. Closes the trace.
bool OutputWritten(const plmgui::GuiOptions& options, std::FILE* trace) {
  const std::string fault = plmsim::StandardOutputFault();
  const bool written = fault.empty();
  if (!written) Report(fault);
  if (!trace) return written;
  std::string reason;
  sim::TraceRegistry::Get().Redirect("STDERR", nullptr);
  if (plmsim::StreamClosed(trace, reason)) return written;
  Report(options.trace + ": cannot write the trace" + reason);
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  plmsim::KeepStandardDescriptors();
  // Help and the version need no display.
  switch (plmgui::FindEarlyRequest(argc, argv)) {
    case plmgui::EarlyRequest::Help:
      std::fputs(plmgui::GuiUsage(), stdout);
      return 0;
    case plmgui::EarlyRequest::Version:
      std::printf("plmcopy-gui %s\n", PLMCOPY_VERSION);
      return 0;
    case plmgui::EarlyRequest::None:
      break;
  }
  QApplication application(argc, argv);  // takes Qt's own arguments out
  QApplication::setOrganizationName(QStringLiteral("plmcopy"));
  QApplication::setApplicationName(QStringLiteral("plmcopy-gui"));
  QApplication::setApplicationVersion(QStringLiteral(PLMCOPY_VERSION));
  plmgui::GuiOptions options;
  std::string error;
  if (!plmgui::ParseGuiOptions(QApplication::arguments(), options, error)) {
    Report(error);
    std::fputs(plmgui::GuiUsage(), stderr);
    return kBadInput;
  }
  // Before anything is opened for writing.
  const std::string refused = OverwrittenInput(options);
  if (!refused.empty()) {
    Report(refused);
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
    status = options.Unattended() ? PlayUnattended(options, window) : PlayWithUser(options, window);
    std::cout.flush();
    window.Finish();
    for (const std::string& report : window.AuditReports()) Report("host audit: " + report);
    if (!window.AuditReports().empty()) status = 1;
  }
  if (!OutputWritten(options, trace)) return kOutputFailed;
  return status;
}
