/*
 * Builds the HTML of the About box and shows it. The key table is gathered from the window's
 * actions at each call, then completed with fixed rows for keys and clicks that no action carries.
 */
#include "AboutDialog.h"

#include <QAction>
#include <QMessageBox>
#include <QWidget>

namespace plmgui {

namespace {

QString Row(const QString& keys, const QString& what) {
  // Both texts go into one arg call, so a "%2" within the keys is not taken for a placeholder.
  return QStringLiteral("<tr><td><b>%1</b></td><td>&nbsp;&nbsp;%2</td></tr>")
      .arg(keys.toHtmlEscaped(), what.toHtmlEscaped());
}

}  // namespace

QString AboutText(const QWidget& window) {
  QString text = QStringLiteral(
                     "<h3>plmcopy-gui %1</h3>"
                     "<p>The PLM copy command's window around the navigator manager "
                     "QUVPLMCopyRLKNavManager, on the substitute host.</p>"
                     "<p>Keys:</p><table>")
                     .arg(QStringLiteral(PLMCOPY_VERSION));
  QStringList seen;
  for (const QAction* action : window.findChildren<QAction*>()) {
    // Actions with the same text get one row, with the keys of the first one found.
    if (action->shortcuts().isEmpty() || seen.contains(action->text())) continue;
    seen << action->text();
    QStringList keys;
    for (const QKeySequence& key : action->shortcuts())
      keys << key.toString(QKeySequence::NativeText);
    // The '&' marks a menu mnemonic: "&Open" is listed as "Open".
    text +=
        Row(keys.join(QStringLiteral(" or ")), QString(action->text()).remove(QLatin1Char('&')));
  }
  text += Row(QStringLiteral("Right, Left"), QStringLiteral("Expand, collapse the row"));
  text += Row(QStringLiteral("Double-click"),
              QStringLiteral("Expand or collapse a row; edit an attribute's value"));
  text += Row(QStringLiteral("Ctrl+click, Shift+click"), QStringLiteral("Select more rows"));
  return text + QStringLiteral("</table>");
}

void ShowAbout(QWidget& window) {
  QMessageBox::about(&window, QStringLiteral("About plmcopy-gui"), AboutText(window));
}

}  // namespace plmgui
