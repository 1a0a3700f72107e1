// Which band a click lands in: every band's corners, the points just outside,
// the mirrored right half, a line's own y, below the last row.
#include <gtest/gtest.h>

#include <string>

#include "ui/window_fixture.h"

namespace {

enum class Target { None, Header, Cell };

struct HitCase {
  int x, y;
  Target target;
  int column = -1, row = -1;
};

std::string describe(const HitCase& c) {
  return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")";
}

HitCase none(int x, int y) {
  return {x, y, Target::None};
}
HitCase header(int x, int y) {
  return {x, y, Target::Header};
}
HitCase cell(int x, int y, int column, int row) {
  return {x, y, Target::Cell, column, row};
}

const HitCase kHits[] = {
    // Header band: 156..404 by 6..18.
    header(156, 6),
    header(404, 18),
    none(155, 10),
    none(405, 10),
    none(300, 5),
    none(300, 19),
    // Champion band: 286..349 by 183..195.
    cell(286, 183, 6, 0),
    cell(349, 195, 6, 0),
    none(285, 190),
    none(300, 182),
    none(300, 196),
    // Column 0, left edge: the first row starts at y 10; a line's own y
    // belongs to the row below it.
    cell(6, 10, 0, 0),
    cell(69, 21, 0, 0),
    none(6, 9),
    none(5, 15),
    none(70, 15),
    cell(20, 22, 0, 1),
    cell(20, 80, 0, 5),
    cell(20, 412, 0, 31),
    cell(20, 424, 0, 31),
    none(20, 425),
    none(20, 430),
    // Column 0, right edge: mirrored, rows counted on from 32.
    cell(570, 10, 0, 32),
    cell(633, 21, 0, 32),
    none(634, 15),
    none(569, 15),
    cell(600, 120, 0, 40),
    cell(600, 424, 0, 63),
    none(600, 430),
    // Column 1: rows 26 apart from y 16; a click on row 0's line hits nothing.
    cell(76, 16, 1, 0),
    cell(139, 28, 1, 0),
    none(100, 29),
    none(100, 15),
    cell(100, 42, 1, 1),
    cell(100, 406, 1, 15),
    none(100, 419),
    cell(500, 16, 1, 16),
    cell(563, 16, 1, 16),
    // Column 2.
    cell(146, 29, 2, 0),
    cell(209, 41, 2, 0),
    none(146, 28),
    cell(430, 29, 2, 8),
    cell(493, 41, 2, 8),
    cell(146, 393, 2, 7),
    cell(430, 393, 2, 15),
    // Column 3: its band overlaps column 2's in x but not in y.
    cell(178, 55, 3, 0),
    cell(241, 67, 3, 0),
    cell(178, 367, 3, 3),
    cell(398, 55, 3, 4),
    cell(461, 67, 3, 4),
    none(178, 68),
    // Column 4.
    cell(210, 107, 4, 0),
    cell(273, 119, 4, 0),
    cell(210, 315, 4, 1),
    cell(366, 107, 4, 2),
    cell(429, 327, 4, 3),
    // Column 5.
    cell(242, 211, 5, 0),
    cell(305, 223, 5, 0),
    cell(334, 211, 5, 1),
    cell(397, 223, 5, 1),
    none(306, 215),
    // The middle: x 320 mirrors to 319, which lies in no band.
    none(320, 100),
    none(319, 100),
    none(-5, 15),
    none(700, 15),
    none(20, -3),
};

class HitTest : public WindowTest, public ::testing::WithParamInterface<HitCase> {};

// A hit is told by its effect: a click on column 0 advances the team into an
// empty bracket, a right click elsewhere removes one pick of a full bracket,
// and the same call of make_team_correction on a twin must match it.
TEST_P(HitTest, ClickLandsInTheExpectedBand) {
  const HitCase& c = GetParam();
  SCOPED_TRACE(describe(c));
  const bool left = c.target == Target::Cell && c.column == 0;
  if (!left) first_team_bracket(w().team_picks);
  const Picks before = picks_of(w());

  TPoint point(c.x, c.y);
  const int hit = w().test_mouse_hit(point, left ? 0 : 1);

  switch (c.target) {
    case Target::None:
      EXPECT_EQ(hit, 0);
      EXPECT_EQ(picks_of(w()), before);
      EXPECT_EQ(w().not_saved_data, 0);
      EXPECT_TRUE(pool.ui.inputLog.empty());
      break;
    case Target::Header:
      EXPECT_EQ(hit, 1);
      EXPECT_EQ(picks_of(w()), before);
      EXPECT_EQ(pool.ui.inputLog.size(), 1u);  // the first-name dialog, cancelled
      break;
    case Target::Cell: {
      EXPECT_EQ(hit, 1);
      TMyWindow twin;
      if (!left) first_team_bracket(twin.team_picks);
      twin.make_team_correction(c.column, c.row, left ? 0 : 1);
      EXPECT_EQ(picks_of(w()), picks_of(twin));
      EXPECT_NE(picks_of(w()), before);
      EXPECT_TRUE(pool.ui.inputLog.empty());
      break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Bands, HitTest, ::testing::ValuesIn(kHits));

TEST_F(WindowTest, OnlyHitsRepaint) {
  TPoint miss(320, 100);
  w().EvLButtonDown(0, miss);
  w().EvRButtonDown(0, miss);
  EXPECT_EQ(pool.ui.invalidations, 0);
  TPoint team(20, 15);
  w().EvRButtonDown(0, team);           // a right click on a team changes nothing...
  EXPECT_EQ(pool.ui.invalidations, 1);  // ...but still repaints
  w().EvLButtonDown(0, team);
  EXPECT_EQ(pool.ui.invalidations, 2);
}

}  // namespace
