// Logical units on a device and back: the one mapping of the screen, the
// drawing contexts and the printed page.
#include "framework/view_mapping.h"

#include <gtest/gtest.h>

#include "framework/dc.h"

namespace {

TEST(ViewMapping, AFieldIsScaledByTheTighterFactorAndCentred) {
  const TViewMapping m = fit_view(1600, 440, 640, 440);
  EXPECT_DOUBLE_EQ(m.scale, 1.0);
  EXPECT_DOUBLE_EQ(m.x, 480.0);
  EXPECT_DOUBLE_EQ(m.y, 0.0);
  // A device position lies in the logical unit it falls in, also left of the field.
  EXPECT_EQ(m.ToLogical(480, 0), TPoint(0, 0));
  EXPECT_EQ(m.ToLogical(479.5, 439.9), TPoint(-1, 439));

  const TViewMapping big = fit_view(1280, 1320, 640, 440);
  EXPECT_DOUBLE_EQ(big.scale, 2.0);
  EXPECT_DOUBLE_EQ(big.y, 220.0);
  EXPECT_EQ(big.ToLogical(1279, 220 + 879), TPoint(639, 439));

  const TViewMapping none = fit_view(0, 100, 640, 440);
  EXPECT_DOUBLE_EQ(none.scale, 1.0);
}

TEST(ViewMapping, DeviceToLogicalRoundsDownUnderTheIsotropicMode) {
  const struct {
    int mode;
    TSize viewport, window;
    TPoint device;
    bool ok;
    TPoint logical;
  } cases[] = {
      {MM_ISOTROPIC, TSize(960, 2000), TSize(640, 440), TPoint(10, 959), true, TPoint(6, 639)},
      {MM_ISOTROPIC, TSize(-1280, 880), TSize(640, 440), TPoint(1280, 881), true, TPoint(640, 440)},
      {MM_ISOTROPIC, TSize(0, 880), TSize(640, 440), TPoint(5, 5), false, TPoint(5, 5)},
      {MM_ISOTROPIC, TSize(960, 880), TSize(0, 440), TPoint(5, 5), true, TPoint(5, 5)},
      {MM_TEXT, TSize(960, 880), TSize(640, 440), TPoint(5, 5), true, TPoint(5, 5)},
  };
  for (const auto& c : cases) {
    TPoint p = c.device;
    EXPECT_EQ(device_to_logical(c.mode, c.viewport, c.window, &p, 1), c.ok) << c.device.x;
    EXPECT_EQ(p, c.logical) << c.device.x;
  }
}

}  // namespace
