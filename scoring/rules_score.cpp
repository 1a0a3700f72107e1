#include "scoring/rules_score.h"

#include <algorithm>

namespace {

// Team can still win game (r, s) of key: no decided game on its way there
// went to another team.
bool can_reach(const int16 key[][kSlots], int team, int r) {
  for (int q = 0; q <= r; ++q) {
    const int w = key[q][team >> (q + 1)];
    if (w != -1 && w != team) return false;
  }
  return true;
}

// The most an open game (r, j) picked for winner can still earn (of a game
// decided for winner while its loser is open, the points and the bonus).
int best_open_points(const TPoolRules& rules, const int16 picks[][kSlots],
                     const int16 key[][kSlots], int r, int j, int winner) {
  const int w_seed = team_seed(winner);
  if (!bonus_asks_loser(rules.bonus)) return pick_points(rules, r, w_seed, 1, true);
  if (r == 0) return pick_points(rules, r, w_seed, team_seed(winner ^ 1), true);
  const int feeder = other_feeder_slot(winner, r, j);
  const int picked = picks[r - 1][feeder];
  int best = rules.points[static_cast<std::size_t>(r)];
  const int first = feeder << r;
  for (int t = first; t < first + (1 << r); ++t) {
    if (!can_reach(key, t, r - 1)) continue;
    best = std::max(best, pick_points(rules, r, w_seed, team_seed(t), t == picked));
  }
  return best;
}

}  // namespace

int game_loser(const int16 key[][kSlots], int r, int j) {
  const int w = key[r][j];
  if (w < 0 || (w >> (r + 1)) != j) return -1;
  if (r == 0) return w ^ 1;
  return key[r - 1][other_feeder_slot(w, r, j)];
}

int right_pick_points(const TPoolRules& rules, const int16 picks[][kSlots],
                      const int16 key[][kSlots], int r, int j) {
  const int w = key[r][j];
  const int loser = game_loser(key, r, j);
  if (loser < 0)
    return bonus_asks_loser(rules.bonus) ? rules.points[static_cast<std::size_t>(r)]
                                         : pick_points(rules, r, team_seed(w), 1, true);
  const bool loser_picked = r == 0 || picks[r - 1][other_feeder_slot(w, r, j)] == loser;
  return pick_points(rules, r, team_seed(w), team_seed(loser), loser_picked);
}

TEntryScore score_picks(const TPoolRules& rules, int16 picks[][kSlots],
                        const int16 rslt_key[][kSlots]) {
  if (default_scoring(rules)) return score_picks(picks, rslt_key);
  TEntryScore s;
  take_finalists(picks, s);
  for (int r = 0; r < kRounds; ++r) {
    int round_points = 0;
    for (int j = 0; j < games_in_round(r); ++j) {
      int16 pick = picks[r][j];
      const bool decided = rslt_key[r][j] != -1;
      const bool right = decided && pick == rslt_key[r][j];
      if (right) {
        round_points += right_pick_points(rules, picks, rslt_key, r, j);
        // A key entered ahead of order: the loser of a right pick may still
        // be open, and with it the bonus.
        if (r > 0 && bonus_asks_loser(rules.bonus) && game_loser(rslt_key, r, j) < 0)
          s.remaining += best_open_points(rules, picks, rslt_key, r, j, pick) -
                         rules.points[static_cast<std::size_t>(r)];
      }
      if (decided && !right) pick = -1;
      if (r > 0) {
        const int16 a = picks[r - 1][2 * j];
        const int16 b = picks[r - 1][2 * j + 1];
        if ((a == -1 && b == -1) || (pick != a && pick != b)) pick = -1;
      }
      if (!decided && pick != -1)
        s.remaining += best_open_points(rules, picks, rslt_key, r, j, pick);
      picks[r][j] = pick;
    }
    s.round[r] = round_points;
    s.total += round_points;
  }
  return s;
}
