// What the window keeps across runs in QSettings: its size and place, the
// positions of its splitters, the folder of the last file opened, and the
// recent files, newest first.
#ifndef PLMCOPY_GUI_WINDOWSETTINGS_H
#define PLMCOPY_GUI_WINDOWSETTINGS_H

#include <QStringList>
#include <vector>

class QMainWindow;
class QSettings;
class QSplitter;

namespace plmgui {

class WindowSettings {
 public:
  static constexpr int kRecentFiles = 10;

  // Kept in settings (borrowed); null: nothing is read or kept.
  explicit WindowSettings(QSettings* settings = nullptr) : _settings(settings) {}

  // Each splitter by its object name.
  void RestoreWindow(QMainWindow& window, const std::vector<QSplitter*>& splitters) const;
  void SaveWindow(const QMainWindow& window, const std::vector<QSplitter*>& splitters);

  // Empty before a file was opened.
  QString LastFolder() const;
  QStringList RecentFiles() const;
  // Puts the file first among the recent files, and its folder last.
  void FileOpened(const QString& path);
  void ClearRecentFiles();

 private:
  QSettings* _settings;
};

}  // namespace plmgui

#endif
