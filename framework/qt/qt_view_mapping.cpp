/*
 * Scales by the tighter axis and centres along the other: a 100 by 100 field in a 400 by 200
 * widget gets scale 2 and offset (100, 0).
 */
#include "framework/qt/qt_view_mapping.h"

#include <algorithm>

TQtViewMapping qt_view_mapping(const QSizeF& area, const QSizeF& field) {
  TQtViewMapping m;
  // Returning the defaults here avoids a division by zero and keeps scale nonzero for ToLogical.
  if (field.width() <= 0 || field.height() <= 0 || area.width() <= 0 || area.height() <= 0)
    return m;
  m.scale = std::min(area.width() / field.width(), area.height() / field.height());
  m.offset = QPointF((area.width() - field.width() * m.scale) / 2,
                     (area.height() - field.height() * m.scale) / 2);
  return m;
}
