// The window as a PNG file. The picture is made in memory and then written,
// so that a file that takes no more (a full disk) is one line of ours with
// the system's reason, not the image library's own complaint besides.
#ifndef PLMCOPY_GUI_SCREENSHOT_H
#define PLMCOPY_GUI_SCREENSHOT_H

#include <string>

class QWidget;

namespace plmgui {

// NotOpened: the file cannot be opened for writing (bad input); Lost: it
// took less than the whole picture, or no picture could be made.
enum class ScreenshotResult { Written, NotOpened, Lost };

// Writes the widget's picture to path; error is the line that names the
// file and why where it is not Written.
ScreenshotResult WriteScreenshot(QWidget& widget, const std::string& path, std::string& error);

}  // namespace plmgui

#endif
