// Logical units on a device: one factor for both axes, the largest at which
// the logical field fits the device's area, and where the field's top-left
// corner lands. The screen and every drawing context map through it one way,
// and clicks and page areas come back through it the other: a device
// position lies in the logical unit it falls in (rounded down).
#pragma once

#include "framework/geometry.h"

struct TViewMapping {
  double scale = 1.0;
  double x = 0.0;  // where the field's top-left corner lands on the device
  double y = 0.0;

  // A device position in logical units, unrounded.
  double LogicalX(double deviceX) const { return (deviceX - x) / scale; }
  double LogicalY(double deviceY) const { return (deviceY - y) / scale; }
  // The logical unit a device position falls in.
  TPoint ToLogical(double deviceX, double deviceY) const;
};

// One factor for both axes: the largest at which a field of the window's
// extent fits the viewport's (signs ignored); 0 when either has no size.
double isotropic_scale(const TSize& viewportExt, const TSize& windowExt);

// A field of that size scaled into an area and centred there. A field or an
// area with no size is not scaled.
TViewMapping fit_view(double areaWidth, double areaHeight, double fieldWidth, double fieldHeight);

// A drawing context's device-to-logical conversion of count points in place,
// under its map mode and extents: MM_ISOTROPIC scales by isotropic_scale,
// other modes (and a window extent with no size) leave the points as they
// are. False, points unchanged, when the viewport has no size.
bool device_to_logical(int mapMode, const TSize& viewportExt, const TSize& windowExt,
                       TPoint* points, int count);
