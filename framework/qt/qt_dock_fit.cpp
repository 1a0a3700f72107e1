/*
 * Works out where a floating window goes: as wide as the clear room allows, against the right edge
 * of the available area, and level with the main window.
 */
#include "framework/qt/qt_dock_fit.h"

#include <algorithm>

QRect clamped_to(const QRect& geometry, const QRect& avail) {
  QRect r = geometry;
  r.setWidth(std::min(r.width(), avail.width()));
  r.setHeight(std::min(r.height(), avail.height()));
  // QRect's right() is left + width - 1, hence the + 1: in an area 1000 wide from 0, a width of
  // 300 allows x up to 700. Shrinking first keeps the bounds of clamp in order.
  const int x = std::clamp(r.x(), avail.left(), avail.right() + 1 - r.width());
  const int y = std::clamp(r.y(), avail.top(), avail.bottom() + 1 - r.height());
  r.moveTo(x, y);
  return r;
}

int floating_width(const QRect& avail, int final_right, int natural) {
  const int clear = avail.right() - final_right;
  // The least width wins over the clear room, but natural is never exceeded.
  return std::max(std::min(natural, clear), std::min(natural, kFloatingLeastWidth));
}

QRect floating_place(const QRect& avail, const QRect& window, int width) {
  const QRect place(avail.right() + 1 - width, window.top(), width, window.height());
  return clamped_to(place, avail);
}
