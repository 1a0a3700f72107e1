/*
 * Paints the one icon the program has, at run time, at four sizes. Icon id 1 gives it.
 */
#include "framework/qt/qt_icon.h"

#include <QPainter>
#include <QPixmap>

namespace {

// A small bracket: four names on the left and right meet in two games and a
// champion's line in the middle, on a green field.
QPixmap bracket_icon(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // Shapes are placed on a square of 32 units; u is the pixels in a unit, 0.5 at size 16 and 2 at
  // size 64.
  const double u = size / 32.0;
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x1f, 0x6f, 0x4a));
  p.drawRoundedRect(QRectF(1 * u, 1 * u, 30 * u, 30 * u), 5 * u, 5 * u);
  QPen pen(Qt::white, 2 * u, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  for (int side = 0; side < 2; ++side) {
    const double x0 = side == 0 ? 4 * u : 28 * u;
    // The right side is the left one mirrored: its inner line stands at 28 - 10 = 18, the left
    // one's at 4 + 10 = 14.
    const double dir = side == 0 ? 1 : -1;
    for (int g = 0; g < 2; ++g) {
      // Tops at 7 and 19 put the middles at 10 and 22, where the upright line below begins and
      // ends.
      const double top = (7 + 12 * g) * u;
      const double bottom = top + 6 * u;
      QPolygonF feed;
      feed << QPointF(x0, top) << QPointF(x0 + dir * 6 * u, top)
           << QPointF(x0 + dir * 6 * u, bottom) << QPointF(x0, bottom);
      p.drawPolyline(feed);
      p.drawLine(QPointF(x0 + dir * 6 * u, (top + bottom) / 2),
                 QPointF(x0 + dir * 10 * u, (top + bottom) / 2));
    }
    p.drawLine(QPointF(x0 + dir * 10 * u, 10 * u), QPointF(x0 + dir * 10 * u, 22 * u));
  }
  p.setPen(QPen(QColor(0xf2, 0xc1, 0x2e), 3 * u, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(14 * u, 16 * u), QPointF(18 * u, 16 * u));
  return pixmap;
}

}  // namespace

QIcon qt_resource_icon(int id) {
  if (id != 1) return QIcon();
  QIcon icon;
  for (int size : {16, 32, 48, 64}) icon.addPixmap(bracket_icon(size));
  return icon;
}
