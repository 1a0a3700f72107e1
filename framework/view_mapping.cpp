/*
 * Works out the one scale that fits a field to a device area, and takes device positions back to
 * logical units through ToLogical, so its rounding holds for device_to_logical too.
 */
#include "framework/view_mapping.h"

#include <algorithm>
#include <cmath>

#include "framework/dc.h"

// Floor keeps units equally wide across zero: at scale 2 with x 0, device -1 gives -0.5 and so
// unit -1, where a bare cast would give 0.
TPoint TViewMapping::ToLogical(double deviceX, double deviceY) const {
  return TPoint(static_cast<int>(std::floor(LogicalX(deviceX))),
                static_cast<int>(std::floor(LogicalY(deviceY))));
}

double isotropic_scale(const TSize& viewportExt, const TSize& windowExt) {
  if (windowExt.cx == 0 || windowExt.cy == 0) return 0.0;
  const double fx = std::abs(static_cast<double>(viewportExt.cx) / windowExt.cx);
  const double fy = std::abs(static_cast<double>(viewportExt.cy) / windowExt.cy);
  return std::min(fx, fy);
}

TViewMapping fit_view(double areaWidth, double areaHeight, double fieldWidth, double fieldHeight) {
  TViewMapping m;
  if (fieldWidth <= 0 || fieldHeight <= 0 || areaWidth <= 0 || areaHeight <= 0) return m;
  // An area of 200 by 100 and a field of 50 by 50 give min(4, 2) = 2, so x = (200 - 100) / 2 = 50
  // and y = 0.
  m.scale = std::min(areaWidth / fieldWidth, areaHeight / fieldHeight);
  m.x = (areaWidth - fieldWidth * m.scale) / 2;
  m.y = (areaHeight - fieldHeight * m.scale) / 2;
  return m;
}

bool device_to_logical(int mapMode, const TSize& viewportExt, const TSize& windowExt,
                       TPoint* points, int count) {
  if (!points) return false;
  if (mapMode != MM_ISOTROPIC || windowExt.cx == 0 || windowExt.cy == 0) return true;
  TViewMapping m;
  m.scale = isotropic_scale(viewportExt, windowExt);
  // Tested before the loop, so a failure leaves the points untouched and ToLogical never divides
  // by a zero scale.
  if (m.scale <= 0) return false;
  for (int i = 0; i < count; ++i) points[i] = m.ToLogical(points[i].x, points[i].y);
  return true;
}
