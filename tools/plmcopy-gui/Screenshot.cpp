/*
 * Grabs the widget, encodes it as PNG into a byte array, and only then opens the file, so a failed
 * picture leaves an existing file as it was.
 */
#include "Screenshot.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImageWriter>
#include <QPixmap>
#include <QWidget>

namespace plmgui {

ScreenshotResult WriteScreenshot(QWidget& widget, const std::string& path, std::string& error) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "PNG");
  if (!writer.write(widget.grab().toImage())) {
    error = path + ": cannot make the screenshot: " + writer.errorString().toStdString();
    return ScreenshotResult::Lost;
  }
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    error = path + ": cannot write the screenshot: " + file.errorString().toStdString();
    return ScreenshotResult::NotOpened;
  }
  // QFile buffers, so a full disk may show only at flush or close; Written needs the full byte
  // count and no error from either.
  if (file.write(png) == png.size() && file.flush()) {
    file.close();
    if (file.error() == QFileDevice::NoError) return ScreenshotResult::Written;
  }
  error = path + ": cannot write the screenshot: " + file.errorString().toStdString();
  return ScreenshotResult::Lost;
}

}  // namespace plmgui
