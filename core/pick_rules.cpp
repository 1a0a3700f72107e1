// The pick rules: every pick names a team that can reach its game, and every
// pick after the first round names a team advanced into that game.
#include "ui/my_window.h"

void TMyWindow::clear_team_picks() {
  for (auto& round : team_picks)
    for (auto& pick : round) pick = -1;
}

void TMyWindow::QC_team_picks() {
  // Feeder pass: rounds in increasing order, so clearing a pick also clears
  // the later picks that rested on it.
  for (int r = 1; r < kRounds; ++r) {
    for (int j = 0; j < (kSlots >> r); ++j) {
      const int16 p = team_picks[r][j];
      if (p >= 0 && p != team_picks[r - 1][2 * j] && p != team_picks[r - 1][2 * j + 1]) {
        team_picks[r][j] = -1;
      }
    }
  }
  // Range pass: a slot of round r can only be won by the teams of its range.
  for (int r = 0; r < kRounds; ++r) {
    const int width = 2 << r;
    for (int j = 0; j < (kSlots >> r); ++j) {
      const int lo = j * width;
      const int hi = lo + width;
      const int16 p = team_picks[r][j];
      if (p != -1 && (p < lo || p >= hi)) team_picks[r][j] = -1;
    }
  }
}
