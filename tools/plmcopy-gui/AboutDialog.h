// Help > About: the program and its version, and every key of the window:
// those of its actions, read from the actions themselves so that the list
// is the keys that work, and the tree view's own.
#ifndef PLMCOPY_GUI_ABOUTDIALOG_H
#define PLMCOPY_GUI_ABOUTDIALOG_H

#include <QString>

class QWidget;

namespace plmgui {

// The dialog's text (HTML): the version, then a table of keys for the
// actions with shortcuts among the window's children.
QString AboutText(const QWidget& window);

void ShowAbout(QWidget& window);

}  // namespace plmgui

#endif
