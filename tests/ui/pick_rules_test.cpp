// The window's pick rules on its picks: QC_team_picks.
#include <gtest/gtest.h>

#include <cstring>

#include "support/test_pool.h"
#include "support/main_window.h"

namespace {

// Sets picks directly, calls QC_team_picks and checks which survive. A pick stays only if its team
// can reach that slot and, after round 0, also won one of the two games feeding it; otherwise it
// becomes -1.
class PickRules : public ::testing::Test {
 protected:
  TestPool pool;
  TMyWindow w;
};

TEST_F(PickRules, ClearedPicksStayCleared) {
  // Round 3 uses slots 0 to 3, so slot 7 shows that clearing covers the spare slots too.
  w.team_picks[3][7] = 12;
  w.clear_team_picks();
  int16 before[6][32];
  std::memcpy(before, w.team_picks, sizeof before);
  w.QC_team_picks();
  EXPECT_EQ(std::memcmp(before, w.team_picks, sizeof before), 0);
  for (auto& round : w.team_picks)
    for (int16 p : round) EXPECT_EQ(p, -1);
}

TEST_F(PickRules, ReplacedPickRemovesItsWholeChain) {
  w.team_picks[0][2] = 5;
  w.team_picks[1][1] = 5;
  w.team_picks[2][0] = 5;
  w.team_picks[3][0] = 5;
  w.team_picks[4][0] = 5;
  w.team_picks[5][0] = 5;
  w.QC_team_picks();
  for (int r = 0; r < 6; ++r) EXPECT_EQ(w.team_picks[r][5 >> (r + 1)], 5) << r;
  w.team_picks[0][2] = 4;
  w.QC_team_picks();
  EXPECT_EQ(w.team_picks[0][2], 4);
  // One call clears all five later rounds, so a pick just cleared must no longer support the next.
  for (int r = 1; r < 6; ++r) EXPECT_EQ(w.team_picks[r][5 >> (r + 1)], -1) << r;
}

TEST_F(PickRules, RangeAndFeederViolationsAreCleared) {
  const struct {
    int round, slot;
    int16 pick;
    bool kept;
  } cases[] = {
      {0, 0, 2, false},   // slot 0 is teams 0 and 1
      {0, 0, 1, true},
      {0, 31, 63, true},
      {3, 0, 16, false},  // range 0..15, whatever the feeders hold
      {0, 4, -5, false},
      {5, 0, 64, false},
      {0, 3, 32767, false},
  };
  for (const auto& c : cases) {
    w.clear_team_picks();
    w.team_picks[c.round][c.slot] = c.pick;
    // Both feeders get 16 too, so the pick agrees with them as the call starts and only its range
    // is wrong.
    if (c.round == 3) w.team_picks[2][0] = w.team_picks[2][1] = 16;
    w.QC_team_picks();
    EXPECT_EQ(w.team_picks[c.round][c.slot], c.kept ? c.pick : -1)
        << "round " << c.round << " slot " << c.slot << " pick " << c.pick;
  }
}

TEST_F(PickRules, EitherFeederMayCarryAPick) {
  w.team_picks[0][2] = 4;
  w.team_picks[0][3] = 7;
  w.team_picks[1][1] = 7;  // the second feeder, 2j + 1
  w.QC_team_picks();
  EXPECT_EQ(w.team_picks[1][1], 7);
  w.team_picks[1][1] = 4;
  w.QC_team_picks();
  EXPECT_EQ(w.team_picks[1][1], 4);
  // Slot 1 of round 1 takes teams 4 to 7, but its feeders hold 4 and 7.
  w.team_picks[1][1] = 6;  // in range, but not advanced into the game
  w.QC_team_picks();
  EXPECT_EQ(w.team_picks[1][1], -1);
}

// Round r uses 32 >> r slots: 16 in round 1, one in round 5. Both values here lie just past the
// end.
TEST_F(PickRules, SpareSlotsAreNeverTouched) {
  w.team_picks[1][16] = 40;
  w.team_picks[5][1] = 99;
  w.QC_team_picks();
  EXPECT_EQ(w.team_picks[1][16], 40);
  EXPECT_EQ(w.team_picks[5][1], 99);
}

}  // namespace
