/*
 * Keeps the window's layout and the list of opened files in a QSettings object that the caller
 * owns. The writing methods end with a sync, so their values reach the storage at once, and the
 * reading methods take a missing key as an empty value. Without a settings object the writers
 * return early and the readers give empty results.
 */
#include "WindowSettings.h"

#include <QFileInfo>
#include <QMainWindow>
#include <QSettings>
#include <QSplitter>

namespace plmgui {

namespace {

const QString kGeometry = QStringLiteral("window/geometry");
const QString kLastFolder = QStringLiteral("files/lastFolder");
const QString kRecent = QStringLiteral("files/recent");

// A splitter named "main" is kept under window/splitters/main, so the names must differ and stay
// the same between runs.
QString SplitterKey(const QSplitter& splitter) {
  return QStringLiteral("window/splitters/") + splitter.objectName();
}

}  // namespace

void WindowSettings::RestoreWindow(QMainWindow& window,
                                   const std::vector<QSplitter*>& splitters) const {
  if (!_settings) return;
  const QByteArray geometry = _settings->value(kGeometry).toByteArray();
  // Nothing is stored before the first save; the window then keeps the geometry it has.
  if (!geometry.isEmpty()) window.restoreGeometry(geometry);
  for (QSplitter* splitter : splitters) {
    const QByteArray state = _settings->value(SplitterKey(*splitter)).toByteArray();
    if (!state.isEmpty()) splitter->restoreState(state);
  }
}

void WindowSettings::SaveWindow(const QMainWindow& window,
                                const std::vector<QSplitter*>& splitters) {
  if (!_settings) return;
  _settings->setValue(kGeometry, window.saveGeometry());
  for (const QSplitter* splitter : splitters)
    _settings->setValue(SplitterKey(*splitter), splitter->saveState());
  _settings->sync();
}

QString WindowSettings::LastFolder() const {
  return _settings ? _settings->value(kLastFolder).toString() : QString();
}

QStringList WindowSettings::RecentFiles() const {
  return _settings ? _settings->value(kRecent).toStringList() : QStringList();
}

void WindowSettings::FileOpened(const QString& path) {
  if (!_settings) return;
  const QFileInfo file(path);
  const QString absolute = file.absoluteFilePath();
  QStringList recent = RecentFiles();
  // Removing before prepending moves a reopened file to the front instead of listing it twice: a,
  // b, c becomes c, a, b.
  recent.removeAll(absolute);
  recent.prepend(absolute);
  while (recent.size() > kRecentFiles) recent.removeLast();
  _settings->setValue(kRecent, recent);
  _settings->setValue(kLastFolder, file.absolutePath());
  _settings->sync();
}

void WindowSettings::ClearRecentFiles() {
  if (!_settings) return;
  // The last folder stays, so LastFolder still answers after this.
  _settings->remove(kRecent);
  _settings->sync();
}

}  // namespace plmgui
