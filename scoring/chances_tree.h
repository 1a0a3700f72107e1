// The games of a result key as the chances engine plays them out: which games
// are open, who can still win each, the seeded odds of every team reaching
// each game, and the moves of the walk from the final down.
//
// Games are numbered 0 to 62 round by round: game_id(r, j). The walk decides
// the open games top-down: it picks the winner of a "free" game (the final, or
// an open game whose parent was won by a team from the other side), which
// then wins every open game on its way up from its first open game.
#pragma once

#include <bit>
#include <cstdint>

#include "core/bracket.h"
#include "core/pool_rules.h"

namespace chances_detail {

using int8 = std::int8_t;
using uint64 = std::uint64_t;

// The largest total the engine counts: totals, and the differences of two of
// them, are kept in 16 bits. Rules that allow more are refused (see
// chances_rules_fit).
constexpr int kMaxTotal = 16000;
constexpr int kFinal = kGames - 1;

constexpr int game_id(int round, int slot) {
  return (kTeams - (kTeams >> round)) + slot;
}
constexpr int game_round(int game) {
  return game < 32 ? 0 : game < 48 ? 1 : game < 56 ? 2 : game < 60 ? 3 : game < 62 ? 4 : 5;
}
// The game of round r that team plays in.
constexpr int team_game(int team, int round) {
  return game_id(round, team >> (round + 1));
}
constexpr int parent_game(int game) {
  const int r = game_round(game);
  return game_id(r + 1, (game - game_id(r, 0)) / 2);
}

// Probability that team a beats team b when seeds weigh the game.
inline double seeded_win(int a, int b) {
  const double sa = team_seed(a), sb = team_seed(b);
  return sb / (sa + sb);
}

struct TTree {
  int open = 0;               // open games
  int8 winner[kGames];        // winner of each game, -1 while open
  uint64 candidates[kGames];  // teams that can still win each game (bit per team)
  int8 open_index[kGames];    // 0 to open - 1 for an open game, else -1
  int8 open_game[kGames];     // the game of each open index
  // Open games top-down: round by round from the final, slots in order.
  int8 order[kGames];
  // reach[g][t]: seeded probability that team t wins game g.
  double reach[kGames][kTeams];
  // beat[g][p]: seeded probability that team p beats whoever wins game g.
  double beat[kGames][kTeams];
  double odds[kTeams][kTeams];  // seeded_win(a, b)
  // What a right pick of each game earns under the pool's rules: the round's
  // points; by the team picked (a bonus by the winner's seed), and the most
  // of those; whether every team earns the same in every game (no bonus).
  // Then the most one game can earn and the most a whole bracket can.
  // All of them are kept divided by scale, the greatest common divisor of
  // every game's points (points of 10, 20, 40 ... are played out as 1, 2,
  // 4 ...: the same order of every outcome's totals, in narrower counts).
  int16 points[kGames];
  int16 team_points[kGames][kTeams];
  int16 game_most[kGames];
  bool uniform = true;
  int largest_game = 0;
  int largest_total = 0;
  int scale = 1;
  // A bonus that asks for the loser (seed-diff, relaxed-seed-diff,
  // upset-times): a right pick earns the round's points when its team wins,
  // and the bonus once the team it beat is known. bonus[r][w][l][c]: the
  // bonus in round r of a winner of seed w over a loser of seed l, the
  // loser picked by the entry there too when c. Points are not scaled.
  bool by_loser = false;
  int16 bonus[kRounds][17][17][2] = {};
};

// The bonus of game g (its round's) when winner beats loser, the loser
// picked there too when picked.
inline int loser_bonus(const TTree& tree, int g, int winner, int loser, bool picked) {
  return tree.bonus[game_round(g)][team_seed(winner)][team_seed(loser)][picked];
}

// The feeder of game g (of round 1 on) that team did not come from.
constexpr int other_feeder(int g, int team) {
  const int r = game_round(g);
  return game_id(r - 1, other_feeder_slot(team, r, g - game_id(r, 0)));
}

// Under a bonus by the loser: the game whose loser the winner of game f is,
// by winner (the winner of every game, -1 while open): f's parent once a
// team from its other feeder won it, else -1.
inline int loser_of_game(const int8* winner, int f) {
  if (f == kFinal) return -1;
  const int x = parent_game(f);
  const int w = winner[x];
  return w < 0 || team_game(w, game_round(f)) == f ? -1 : x;
}

// The open games of key, taken as read, as the scoring run scores it: a game
// whose winner the key holds is decided, even where a game that feeds it is
// open (the key entered ahead of order). The open games then form
// a forest: an open game below a decided one is won by a team that plays no
// further. Each game's points are those of its round under rules.
void make_tree(const int16 key[][kSlots], TTree& tree, const TPoolRules& rules = {});

// The walk's position in the tree: the winner of every game so far.
struct TWalkState {
  int8 winner[kGames];
  int next = 0;  // index in tree.order before which every open game is decided
  int decided = 0;
};

void start_walk(const TTree& tree, TWalkState& state);
// The next free game from state.next on (advancing it past decided games), or
// -1 when every game is decided.
int next_free_game(const TTree& tree, TWalkState& state);
// Team wins free game g and its open games below: their open indices go to
// path (at most kRounds), round by round from g down. Returns the count.
int play_winner(const TTree& tree, TWalkState& state, int g, int team, int8* path);
// Takes back what play_winner did (state.next is the caller's to restore).
void undo_winner(const TTree& tree, TWalkState& state, const int8* path, int count);
// Seeded probability that team wins free game g, given the teams that have
// played so far (of the open games only: a game the key decides weighs
// nothing).
double winner_odds(const TTree& tree, const TWalkState& state, int g, int team);

// Plays each possible winner of the next free game in turn: child starts as
// a copy of node with its seeded mass and the totals of child_level, and
// step(child, team, path, len) adds the winner's points and walks on below
// (false to stop). False when a step stopped.
template <class TNode, class TLevel, class TStep>
bool play_each_winner(const TTree& tree, TWalkState& state, const TNode& node, TLevel& child_level,
                      TStep&& step) {
  const int g = next_free_game(tree, state);
  const int saved_next = state.next;
  int8 path[kRounds];
  for (uint64 left = tree.candidates[g]; left; left &= left - 1) {
    const int team = std::countr_zero(left);
    state.next = saved_next;
    TNode child = node;
    child.mass = node.mass * winner_odds(tree, state, g, team);
    child.s = child_level.s.data();
    child.mx = child_level.mx.data();
    const int len = play_winner(tree, state, g, team, path);
    const bool ok = step(child, team, path, len);
    undo_winner(tree, state, path, len);
    if (!ok) return false;
  }
  state.next = saved_next;
  return true;
}

}  // namespace chances_detail
