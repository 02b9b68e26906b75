// The start and the end of every test of the copy window: the window made
// on a structure, with Qt's checks of its three models, shown and active so
// that shortcuts reach it; at the end, the manager deleted and the audit
// read, and the window gone.
#ifndef TESTS_GUI_WINDOWUNDERTEST_H
#define TESTS_GUI_WINDOWUNDERTEST_H

#include <QAbstractItemModelTester>
#include <QStringList>
#include <memory>
#include <string>
#include <vector>

#include "CopyWindow.h"

using ModelTesters = std::vector<std::unique_ptr<QAbstractItemModelTester>>;

// Errors that the window would show the user go to errors. False when the
// structure does not load or the window does not become active.
bool StartWindow(std::unique_ptr<plmgui::CopyWindow>& window, ModelTesters& testers,
                 QStringList& errors, const std::string& structure);

// The audit's reports, each also a warning of the test.
std::vector<std::string> StopWindow(std::unique_ptr<plmgui::CopyWindow>& window,
                                    ModelTesters& testers);

#endif
