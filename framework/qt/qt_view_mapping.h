// A window's logical field scaled into the widget that shows it: one factor
// for both axes, the largest at which the whole field fits, and centred.
// Painting goes through it one way and clicks come back through it.
#pragma once

#include <QPointF>
#include <QSizeF>

struct TQtViewMapping {
  double scale = 1.0;
  QPointF offset;  // where the field's top-left corner lands in the widget

  QPointF ToLogical(const QPointF& device) const { return (device - offset) / scale; }
};

// The mapping of a field of that size into a widget of size area. A field
// with no size is not scaled.
TQtViewMapping qt_view_mapping(const QSizeF& area, const QSizeF& field);
