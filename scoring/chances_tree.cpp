#include "scoring/chances_tree.h"

#include <algorithm>
#include <numeric>

#include "core/pick_rules.h"

namespace chances_detail {

namespace {

uint64 bit(int team) {
  return uint64{1} << team;
}

// Seeded odds of each possible winner of game g, from those of its feeders.
void set_reach(TTree& tree, int g, int r, int slot) {
  double* reach = tree.reach[g];
  std::fill(reach, reach + kTeams, 0.0);
  if (tree.winner[g] >= 0) {
    reach[tree.winner[g]] = 1;
    return;
  }
  if (r == 0) {
    const int a = 2 * slot, b = 2 * slot + 1;
    reach[a] = seeded_win(a, b);
    reach[b] = seeded_win(b, a);
    return;
  }
  const int fa = game_id(r - 1, 2 * slot), fb = game_id(r - 1, 2 * slot + 1);
  for (int t = 0; t < kTeams; ++t) {
    if (tree.candidates[fa] & bit(t)) reach[t] = tree.reach[fa][t] * tree.beat[fb][t];
    if (tree.candidates[fb] & bit(t)) reach[t] = tree.reach[fb][t] * tree.beat[fa][t];
  }
}

void set_beat(TTree& tree, int g) {
  for (int p = 0; p < kTeams; ++p) {
    double sum = 0;
    for (int t = 0; t < kTeams; ++t)
      if (tree.candidates[g] & bit(t)) sum += tree.reach[g][t] * seeded_win(p, t);
    tree.beat[g][p] = sum;
  }
}

}  // namespace

void make_tree(const int16 key[][kSlots], TTree& tree, const TPoolRules& rules) {
  // The key as the scoring run scores it: as it was read, through the pick
  // rules once (reading it through them again could clear a game the
  // standings count). A game with a winner is decided, whatever its feeders;
  // only the empty ones are open. A winner outside its slot's range (a key
  // that was never read) counts as open.
  int16 read[kRounds][kSlots];
  std::copy(&key[0][0], &key[0][0] + kRounds * kSlots, &read[0][0]);
  clear_out_of_range_picks(read);
  tree.open = 0;
  tree.largest_game = largest_game_points(rules);
  tree.largest_total = largest_total(rules);
  // A bonus by the winner's seed alone: the loser does not count.
  tree.uniform = rules.bonus == TBonus::None;
  tree.by_loser = bonus_asks_loser(rules.bonus);
  int common = 0;
  for (int r = 0; r < kRounds; ++r) {
    for (int j = 0; j < games_in_round(r); ++j) {
      const int g = game_id(r, j);
      tree.points[g] = static_cast<int16>(rules.points[static_cast<size_t>(r)]);
      tree.game_most[g] = 0;
      for (int t = 0; t < kTeams; ++t) {
        const int pts = pick_points(rules, r, team_seed(t), 1, true);
        tree.team_points[g][t] = static_cast<int16>(pts);
        tree.game_most[g] = std::max(tree.game_most[g], tree.team_points[g][t]);
        common = std::gcd(common, pts);
      }
    }
  }
  // The bonus by the loser comes on top of the round's points.
  if (tree.by_loser) {
    for (int r = 0; r < kRounds; ++r)
      for (int w = 1; w <= 16; ++w)
        for (int l = 1; l <= 16; ++l)
          for (int c = 0; c < 2; ++c)
            tree.bonus[r][w][l][c] = static_cast<int16>(pick_points(rules, r, w, l, c == 1) -
                                                        rules.points[static_cast<size_t>(r)]);
    for (int g = 0; g < kGames; ++g) {
      const int r = game_round(g);
      for (int t = 0; t < kTeams; ++t) tree.team_points[g][t] = tree.points[g];
      tree.game_most[g] = static_cast<int16>(largest_game_points(rules, r));
    }
    common = 1;
  }
  tree.scale = common > 0 ? common : 1;  // 0: every game worth nothing
  if (tree.scale > 1) {
    for (int g = 0; g < kGames; ++g) {
      tree.points[g] = static_cast<int16>(tree.points[g] / tree.scale);
      tree.game_most[g] = static_cast<int16>(tree.game_most[g] / tree.scale);
      for (int t = 0; t < kTeams; ++t)
        tree.team_points[g][t] = static_cast<int16>(tree.team_points[g][t] / tree.scale);
    }
    tree.largest_game /= tree.scale;
    tree.largest_total /= tree.scale;
  }
  for (int a = 0; a < kTeams; ++a)
    for (int b = 0; b < kTeams; ++b) tree.odds[a][b] = seeded_win(a, b);
  bool open_game[kGames] = {};
  for (int r = 0; r < kRounds; ++r) {
    for (int j = 0; j < games_in_round(r); ++j) {
      const int g = game_id(r, j);
      uint64 possible;
      if (r == 0) {
        possible = bit(2 * j) | bit(2 * j + 1);
      } else {
        const int fa = game_id(r - 1, 2 * j), fb = game_id(r - 1, 2 * j + 1);
        possible = tree.candidates[fa] | tree.candidates[fb];
      }
      const int v = read[r][j];
      const bool decided = v >= 0;
      tree.winner[g] = static_cast<int8>(decided ? v : -1);
      tree.candidates[g] = decided ? bit(v) : possible;
      open_game[g] = !decided;
      set_reach(tree, g, r, j);
      set_beat(tree, g);
    }
  }
  int order = 0;
  for (int r = kRounds - 1; r >= 0; --r) {
    for (int j = 0; j < games_in_round(r); ++j) {
      const int g = game_id(r, j);
      if (!open_game[g]) continue;
      tree.order[order++] = static_cast<int8>(g);
    }
  }
  std::fill(tree.open_index, tree.open_index + kGames, int8{-1});
  // Open indices follow the walk's order, so the rows of picks the walk reads
  // together lie together.
  tree.open = order;
  for (int i = 0; i < order; ++i) {
    tree.open_game[i] = tree.order[i];
    tree.open_index[tree.order[i]] = static_cast<int8>(i);
  }
}

void start_walk(const TTree& tree, TWalkState& state) {
  std::copy(tree.winner, tree.winner + kGames, state.winner);
  state.next = 0;
  state.decided = 0;
}

int next_free_game(const TTree& tree, TWalkState& state) {
  while (state.next < tree.open && state.winner[tree.order[state.next]] >= 0) ++state.next;
  return state.next < tree.open ? tree.order[state.next] : -1;
}

int play_winner(const TTree& tree, TWalkState& state, int g, int team, int8* path) {
  int count = 0;
  for (int r = game_round(g); r >= 0; --r) {
    const int game = team_game(team, r);
    if (state.winner[game] >= 0) break;
    state.winner[game] = static_cast<int8>(team);
    path[count++] = tree.open_index[game];
  }
  state.decided += count;
  return count;
}

void undo_winner(const TTree& tree, TWalkState& state, const int8* path, int count) {
  for (int i = 0; i < count; ++i) state.winner[tree.open_game[path[i]]] = -1;
  state.decided -= count;
}

double winner_odds(const TTree& tree, const TWalkState& state, int g, int team) {
  // Below a game the key decides, the open games are a tree of their own.
  if (g == kFinal || tree.winner[parent_game(g)] >= 0) return tree.reach[g][team];
  const int p = state.winner[parent_game(g)];
  return tree.reach[g][team] * tree.odds[p][team] / tree.beat[g][p];
}

}  // namespace chances_detail
