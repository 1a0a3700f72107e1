/*
 * Flags open games by checking the winners of their two feeders; decided games are left false.
 */
#include "scoring/chances_place_games.h"

#include <algorithm>

namespace chances_detail {

void find_single_games(const TTree& tree, bool* single) {
  std::fill(single, single + kGames, false);
  for (int h = 0; h < tree.open; ++h) {
    const int g = tree.open_game[h];
    const int r = game_round(g);
    if (r == 0) {
      single[g] = true;
      continue;
    }
    // Game i of a round is fed by games 2i and 2i + 1 below: game 3 by 6 and 7.
    const int fa = game_id(r - 1, 2 * (g - game_id(r, 0)));
    single[g] = tree.winner[fa] >= 0 && tree.winner[fa + 1] >= 0;
  }
}

}  // namespace chances_detail
