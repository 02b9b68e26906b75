/*
 * Brackets a test with a window that the caller owns: StartWindow fills the caller's window,
 * testers and errors, and StopWindow empties the first two, leaving errors readable.
 */
#include "WindowUnderTest.h"

#include <QTest>

#include "NavigatorModel.h"
#include "OperationModels.h"

bool StartWindow(std::unique_ptr<plmgui::CopyWindow>& window, ModelTesters& testers,
                 QStringList& errors, const std::string& structure) {
  window = std::make_unique<plmgui::CopyWindow>();
  errors.clear();
  // Holds errors by reference, so the list must live as long as the window can report.
  window->SetErrorHandler([&errors](const QString& error) { errors << error; });
  if (!window->Open(structure)) return false;
  // Attached after the load, so the testers watch changes from the loaded structure on.
  for (QAbstractItemModel* model : std::initializer_list<QAbstractItemModel*>{
           &window->Navigator(), &window->Pairs(), &window->Attributes()})
    testers.push_back(std::make_unique<QAbstractItemModelTester>(
        model, QAbstractItemModelTester::FailureReportingMode::QtTest));
  window->show();
  window->activateWindow();
  return QTest::qWaitForWindowActive(window.get());
}

std::vector<std::string> StopWindow(std::unique_ptr<plmgui::CopyWindow>& window,
                                    ModelTesters& testers) {
  // A test that failed while it had no window of its own leaves none.
  if (!window) return {};
  std::vector<std::string> reports = window->Finish();
  for (const std::string& report : reports) qWarning("host audit: %s", report.c_str());
  const std::vector<std::string>& all = window->AuditReports();
  // The window's full list counts only when Finish returned nothing.
  if (reports.empty() && !all.empty()) reports = all;
  // The testers go first, while the models they watch still exist.
  testers.clear();
  window.reset();
  return reports;
}
