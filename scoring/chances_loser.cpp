#include "scoring/chances_loser.h"

#include <algorithm>
#include <bit>
#include <climits>

namespace chances_detail {

namespace {

constexpr int kNone = INT_MIN / 4;

// The entry's pick of every game (-1 for none or a team out of range).
void picks_by_game(const TEntry& entry, int (&pick)[kGames]) {
  for (int r = 0; r < kRounds; ++r) {
    for (int j = 0; j < games_in_round(r); ++j) {
      const int p = entry.picks[r][j];
      pick[game_id(r, j)] = p >= 0 && p < kTeams ? p : -1;
    }
  }
}

// The best bonus of game g for winner w over the teams that can win its
// other feeder f, the entry's pick of f being pick_f.
int best_pending(const TTree& tree, int g, int w, int f, int pick_f) {
  int best = 0;
  for (uint64 left = tree.candidates[f]; left; left &= left - 1) {
    const int u = std::countr_zero(left);
    best = std::max(best, loser_bonus(tree, g, w, u, u == pick_f));
  }
  return best;
}

}  // namespace

void loser_picks(const TTree& tree, const TEntry& entry, TLoserPicks& out) {
  int pick[kGames];
  picks_by_game(entry, pick);
  out = TLoserPicks{};
  out.pick.assign(tree.open, -1);
  out.cell.assign(tree.open, TLoserCell{});
  int pending = 0;
  for (int g = 0; g < kGames; ++g) {
    const int r = game_round(g);
    const int w = tree.winner[g];
    const int p = pick[g];
    if (w >= 0) {
      if (p != w) continue;
      // A right pick: its points, and its bonus now or once the other
      // feeder is decided.
      out.total += tree.points[g];
      if (r == 0) {
        out.total += loser_bonus(tree, g, w, w ^ 1, true);
        continue;
      }
      const int f = other_feeder(g, w);
      if (tree.winner[f] >= 0) {
        out.total += loser_bonus(tree, g, w, tree.winner[f], pick[f] == tree.winner[f]);
        continue;
      }
      const int h = tree.open_index[f];
      const int most = best_pending(tree, g, w, f, pick[f]);
      out.cell[h].event_pick = static_cast<int8>(w);
      out.cell[h].event_most = static_cast<int16>(most);
      pending += most;
      continue;
    }
    const int h = tree.open_index[g];
    if (p < 0 || !(tree.candidates[g] >> p & 1)) continue;
    out.pick[h] = static_cast<int8>(p);
    int earn = tree.points[g], most = 0;
    if (r == 0) {
      earn += loser_bonus(tree, g, p, p ^ 1, true);
    } else {
      const int f = other_feeder(g, p);
      if (tree.winner[f] >= 0) {
        earn += loser_bonus(tree, g, p, tree.winner[f], pick[f] == tree.winner[f]);
      } else {
        most = best_pending(tree, g, p, f, pick[f]);
        const int hf = tree.open_index[f];
        out.cell[hf].event_pick = static_cast<int8>(p);
        out.cell[hf].event_most = static_cast<int16>(most);
      }
    }
    out.cell[h].earn = static_cast<int16>(earn);
    out.cell[h].pot = static_cast<int16>(earn + most);
    if (std::popcount(tree.candidates[g]) == 2) {
      const int low = std::countr_zero(tree.candidates[g]);
      const int other = p == low ? 63 - std::countl_zero(tree.candidates[g]) : low;
      const int plain = tree.points[g] + loser_bonus(tree, g, p, other, false);
      out.cell[h].coin = static_cast<int8>((p == low ? 1 : 2) + (earn != plain ? 3 : 0));
    }
    pending += earn + most;
  }
  out.bound = out.total + pending;

  // The most it reaches: for each game and each team that can win it, the
  // most the games of its part of the bracket can add with that team
  // winning, from the first round up.
  int value[kGames][kTeams];
  for (int g = 0; g < kGames; ++g) {
    const int r = game_round(g);
    const int p = pick[g];
    const bool decided = tree.winner[g] >= 0;
    for (uint64 left = tree.candidates[g]; left; left &= left - 1) {
      const int t = std::countr_zero(left);
      if (r == 0) {
        value[g][t] =
            !decided && p == t ? tree.points[g] + loser_bonus(tree, g, t, t ^ 1, true) : 0;
        continue;
      }
      const int f = other_feeder(g, t);
      const int mine = team_game(t, r - 1);
      // Decided games ahead of order: the feeder on the winner's side may go
      // to any team that can win it.
      int own = kNone;
      if (decided) {
        for (uint64 c = tree.candidates[mine]; c; c &= c - 1)
          own = std::max(own, value[mine][std::countr_zero(c)]);
      } else {
        own = value[mine][t];
      }
      // Whether the bonus here is still to come: an open game picked for t,
      // or a right pick whose loser is not known yet.
      const bool earns = p == t && (!decided || tree.winner[f] < 0);
      int other = kNone;
      for (uint64 c = tree.candidates[f]; c; c &= c - 1) {
        const int u = std::countr_zero(c);
        const int bonus = earns ? loser_bonus(tree, g, t, u, pick[f] == u) : 0;
        other = std::max(other, value[f][u] + bonus);
      }
      value[g][t] = own + other + (!decided && p == t ? tree.points[g] : 0);
    }
  }
  int best = kNone;
  for (uint64 left = tree.candidates[kFinal]; left; left &= left - 1)
    best = std::max(best, value[kFinal][std::countr_zero(left)]);
  out.most = out.total + best;
}

}  // namespace chances_detail
