// What the copy window keeps and tells beyond the steps.
#ifndef TESTS_GUI_KEEPINGTEST_H
#define TESTS_GUI_KEEPINGTEST_H

#include <QObject>
#include <QStringList>
#include <string>

namespace plmgui {
class CopyWindow;
}

class KeepingTest : public QObject {
  Q_OBJECT

 private:
  // Made absolute against the working directory, so it can be compared with the menu's entries
  // whatever form the path came in.
  static QString Absolute(const std::string& path);
  // Separators are skipped but the clearing entry is kept, so an emptied list still yields one
  // text.
  static QStringList RecentShown(plmgui::CopyWindow& window);

 private slots:
  void theSettingsOutliveTheWindow();
  void theWarningsOfALoadAreShown();
  void thePanesMarkEachFile();
  void aboutListsTheKeys();
  void theCommandLine_data();
  void theCommandLine();
};

#endif
