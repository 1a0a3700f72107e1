#include "scoring/always_ahead.h"

#include <algorithm>
#include <climits>

int least_lead(const int16 key[][kSlots], const int16 a[][kSlots], const int16 b[][kSlots],
               const std::array<int, kRounds>& points) {
  constexpr int kNever = INT_MAX / 4;  // the team cannot win the game
  // lead[j][t]: the least lead over the games up to game j of the round in
  // hand, in the outcomes where team t wins game j; the teams of game j are
  // those of its 2^(r+1) first-round places.
  int lead[kSlots][kTeams];
  int next[kSlots][kTeams];
  for (int r = 0; r < kRounds; ++r) {
    const int width = 2 << r;
    for (int j = 0; j < games_in_round(r); ++j) {
      const int first = j * width;
      const int winner = key[r][j];
      const bool decided = winner >= first && winner < first + width;
      // The least lead of each feeder whoever wins it.
      int least[2] = {0, 0};
      if (r > 0)
        for (int h = 0; h < 2; ++h) {
          const int* feeder = lead[2 * j + h];
          const int from = first + h * width / 2;
          least[h] = *std::min_element(feeder + from, feeder + from + width / 2);
        }
      for (int t = first; t < first + width; ++t) {
        int& out = next[j][t];
        if (decided && t != winner) {
          out = kNever;
          continue;
        }
        const int h = t < first + width / 2 ? 0 : 1;
        int below = 0;
        if (r > 0) {
          // A decided game stands whoever won its feeders; an open one is
          // won by a winner of one of them.
          const int own = decided ? least[h] : lead[2 * j + h][t];
          if (own >= kNever) {
            out = kNever;
            continue;
          }
          below = own + least[1 - h];
        }
        const int gain = (a[r][j] == t ? points[r] : 0) - (b[r][j] == t ? points[r] : 0);
        out = below + gain;
      }
    }
    for (int j = 0; j < games_in_round(r); ++j)
      std::copy(next[j] + j * width, next[j] + (j + 1) * width, lead[j] + j * width);
  }
  return *std::min_element(lead[0], lead[0] + kTeams);
}
