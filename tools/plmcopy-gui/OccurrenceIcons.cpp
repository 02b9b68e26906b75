/*
 * Draws the navigator's icons with QPainter, once per set, and hands them out by reference. KindOf
 * sorts a reference into a kind; MakeIcon paints that kind through DrawKind, faded and badged when
 * out; the constructor stores the results, and Icon finds them by the same index formula.
 */
#include "OccurrenceIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "sim/plm/Component.h"

namespace plmgui {

namespace {

constexpr int kSide = 16;

// A box seen from above and the side, its faces shaded.
void DrawBox(QPainter& painter, const QRectF& front, const QColor& colour) {
  // The top and side faces reach a third of the width up and to the right of front, so front must
  // leave that room: a width of 9 at x 2.5 ends at 14.5 of 16.
  const qreal depth = front.width() / 3;
  const QPointF lift(depth, -depth);
  QPolygonF top(
      {front.topLeft(), front.topLeft() + lift, front.topRight() + lift, front.topRight()});
  QPolygonF side(
      {front.topRight(), front.topRight() + lift, front.bottomRight() + lift, front.bottomRight()});
  painter.setPen(QPen(colour.darker(180), 1));
  painter.setBrush(colour.lighter(130));
  painter.drawPolygon(top);
  painter.setBrush(colour.darker(120));
  painter.drawPolygon(side);
  painter.setBrush(colour);
  painter.drawRect(front);
}

void DrawKind(QPainter& painter, OccurrenceKind kind) {
  switch (kind) {
    case OccurrenceKind::Assembly:
      // Three boxes, stacked.
      DrawBox(painter, QRectF(1.5, 9.5, 5, 5), QColor(70, 130, 200));
      DrawBox(painter, QRectF(8.5, 9.5, 5, 5), QColor(70, 130, 200));
      // Drawn last, so that it covers the top faces of the two boxes below.
      DrawBox(painter, QRectF(4.5, 4.5, 5, 5), QColor(70, 130, 200));
      break;
    case OccurrenceKind::Part:
      DrawBox(painter, QRectF(2.5, 5.5, 9, 9), QColor(120, 170, 90));
      break;
    case OccurrenceKind::Folder: {
      const QColor colour(225, 180, 60);
      painter.setPen(QPen(colour.darker(170), 1));
      painter.setBrush(colour.darker(110));
      QPainterPath tab;
      tab.moveTo(1.5, 4.5);
      tab.lineTo(6.5, 4.5);
      tab.lineTo(8, 6);
      tab.lineTo(14.5, 6);
      tab.lineTo(14.5, 13.5);
      tab.lineTo(1.5, 13.5);
      tab.closeSubpath();
      painter.drawPath(tab);
      painter.setBrush(colour);
      painter.drawRect(QRectF(1.5, 7.5, 13, 6));
      break;
    }
  }
}

QIcon MakeIcon(OccurrenceKind kind, bool out) {
  QIcon icon;
  for (const int scale : {1, 2}) {
    QPixmap pixmap(kSide * scale, kSide * scale);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The shapes keep their 16-unit coordinates; the scale makes the 32-pixel pixmap sharp instead
    // of enlarged.
    painter.scale(scale, scale);
    if (out) painter.setOpacity(0.45);
    DrawKind(painter, kind);
    if (out) {
      // Out of the operation: a red bar across the lower right corner.
      painter.setOpacity(1);
      painter.setPen(QPen(Qt::white, 1));
      painter.setBrush(QColor(200, 40, 40));
      painter.drawEllipse(QRectF(8.5, 8.5, 7, 7));
      painter.setPen(QPen(Qt::white, 1.5));
      painter.drawLine(QPointF(10.2, 12), QPointF(13.8, 12));
    }
    // The painter must release the pixmap before the icon copies it.
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

}  // namespace

OccurrenceKind KindOf(sim::Component& reference) {
  // Folder flags win over instances: a folder that has instances is still a folder.
  if (reference.FolderFirst() || reference.FolderSecond()) return OccurrenceKind::Folder;
  return reference.Instances().empty() ? OccurrenceKind::Part : OccurrenceKind::Assembly;
}

OccurrenceIcons::OccurrenceIcons() {
  for (std::size_t k = 0; k < 3; ++k)
    for (std::size_t out = 0; out < 2; ++out)
      _icons[2 * k + out] = MakeIcon(static_cast<OccurrenceKind>(k), out == 1);
}

const QIcon& OccurrenceIcons::Icon(OccurrenceKind kind, bool out) const {
  // Must match the constructor's layout: Folder (2) out of the operation is 2 * 2 + 1 = 5, the
  // last slot. A new kind also needs a larger array and loop bound.
  return _icons[2 * static_cast<std::size_t>(kind) + (out ? 1 : 0)];
}

}  // namespace plmgui
