#include "core/pick_rules.h"

void check_picks(int16 picks[][kSlots]) {
  // Feeder pass: rounds in increasing order, so clearing a pick also clears
  // the later picks that rested on it.
  for (int r = 1; r < kRounds; ++r) {
    for (int j = 0; j < games_in_round(r); ++j) {
      const int16 p = picks[r][j];
      if (p >= 0 && p != picks[r - 1][2 * j] && p != picks[r - 1][2 * j + 1]) picks[r][j] = -1;
    }
  }
  clear_out_of_range_picks(picks);
}

void clear_out_of_range_picks(int16 picks[][kSlots]) {
  // A slot of round r can only be won by the teams of its range.
  for (int r = 0; r < kRounds; ++r) {
    const int width = 2 << r;
    for (int j = 0; j < games_in_round(r); ++j) {
      const int lo = j * width;
      const int hi = lo + width;
      const int16 p = picks[r][j];
      if (p != -1 && (p < lo || p >= hi)) picks[r][j] = -1;
    }
  }
}
