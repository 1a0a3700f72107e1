/*
 * Works out how each next game's winner bears on the chances of finishing first. make_next_games
 * runs once the tree is built and stores the next games, their odds and the chain of games above
 * each. split_outcomes then uses these tables to divide the outcomes of a walk's subtree between
 * the two teams. At the end exact_rooting or sampled_rooting turns an entry's counts into
 * conditional percentages.
 */
#include "scoring/chances_rooting.h"

#include <bit>
#include <cmath>

namespace chances_detail {

namespace {

// The game whose winner decides nothing further in the open games: the final,
// or a game below one the key decides.
bool is_root(const TTree& tree, int game) {
  return game == kFinal || tree.winner[parent_game(game)] >= 0;
}

// The other game that feeds the parent of game.
int sibling_game(int game) {
  // The two feeders of a parent are neighbours within their round, at an even offset and the odd
  // one after it, so flipping the lowest bit gives the other: 4 and 5 lead to each other.
  const int r = game_round(game);
  return game_id(r, (game - game_id(r, 0)) ^ 1);
}

// Fills next.beat for next game k won by team x: level by level up to the
// root of its tree, the odds of every team against the winner there.
void set_beat_given(const TTree& tree, TNextGames& next, int k, int x) {
  double reach[kTeams] = {};
  // Game k is taken as won by team x for certain; every later reach is conditional on that.
  reach[next.team[k][x]] = 1;
  int game = next.game[k];
  double* beat = &next.beat[((static_cast<size_t>(k) * 2 + x) * kRounds) * kTeams];
  for (int level = 0;; ++level) {
    for (int w = 0; w < kTeams; ++w) {
      double sum = 0;
      for (int t = 0; t < kTeams; ++t) sum += reach[t] * tree.odds[w][t];
      beat[level * kTeams + w] = sum;
    }
    // Tested after the row is filled, so the root's level has its odds too, and parent_game is not
    // asked for a game above the final.
    if (is_root(tree, game)) break;
    const int s = sibling_game(game);
    double up[kTeams] = {};
    // A team wins the parent by coming out of its own side and beating the winner of the other.
    // The sibling's teams keep their ordinary reach but meet the conditional winner of this side.
    for (int t = 0; t < kTeams; ++t) {
      if (tree.candidates[game] >> t & 1) up[t] = reach[t] * tree.beat[s][t];
      if (tree.candidates[s] >> t & 1) up[t] = tree.reach[s][t] * beat[level * kTeams + t];
    }
    std::copy(up, up + kTeams, reach);
    game = parent_game(game);
  }
}

}  // namespace

void make_next_games(const TTree& tree, TNextGames& next) {
  next.count = 0;
  for (int g = 0; g < kGames; ++g) {
    // An open game has candidates from both feeders, so exactly two of them means that both teams
    // are known.
    if (tree.winner[g] >= 0 || std::popcount(tree.candidates[g]) != 2) continue;
    const int k = next.count++;
    next.game[k] = static_cast<int8>(g);
    next.team[k][0] = static_cast<int8>(std::countr_zero(tree.candidates[g]));
    next.team[k][1] = static_cast<int8>(63 - std::countl_zero(tree.candidates[g]));
  }
  std::fill(next.index, next.index + kGames, int8{-1});
  // Sized before the loop below, because set_beat_given writes through a pointer into it.
  next.beat.assign(static_cast<size_t>(next.count) * 2 * kRounds * kTeams, 0.0);
  for (int k = 0; k < next.count; ++k) {
    const int g = next.game[k];
    next.index[g] = static_cast<int8>(k);
    for (int x = 0; x < 2; ++x) {
      next.odds[k][x] = tree.reach[g][next.team[k][x]];
      set_beat_given(tree, next, k, x);
    }
    int length = 0;
    // The chain starts with the next game itself at level 0, matching the levels of beat.
    for (int u = g;; u = parent_game(u)) {
      next.chain[k][length++] = static_cast<int8>(u);
      if (is_root(tree, u)) break;
    }
    next.chain_length[k] = static_cast<int8>(length);
  }
}

void split_outcomes(const TNextGames& next, const TWalkState& state, TSplit& split) {
  for (int k = 0; k < next.count; ++k) {
    const int g = next.game[k];
    if (state.winner[g] >= 0) {
      fix_winner(next, k, state.winner[g], split);
      continue;
    }
    // The highest undecided game above: its parent is decided, or it is a root.
    const int8* chain = next.chain[k];
    const int length = next.chain_length[k];
    int level = 0;
    while (level + 1 < length && state.winner[chain[level + 1]] < 0) ++level;
    const double a = next.odds[k][0];
    double q = a;
    if (level + 1 < length) {
      const int w = state.winner[chain[level + 1]];
      // Bayes' rule: each team's odds are weighted by the chance that w beats the winner of the
      // highest undecided game. With odds 0.7 and 0.3 and chances 0.4 and 0.8 the products are
      // 0.28 and 0.24, so q is about 0.54.
      const double with_a = a * next.beat_given(k, 0, level, w);
      const double with_b = next.odds[k][1] * next.beat_given(k, 1, level, w);
      q = with_a / (with_a + with_b);
    }
    split.halves[k] = 1;
    split.seeded[k] = q;
  }
}

std::vector<TNextGame> next_game_list(const TNextGames& next) {
  std::vector<TNextGame> out;
  for (int k = 0; k < next.count; ++k)
    out.push_back({next.game[k], next.team[k][0], next.team[k][1]});
  return out;
}

void exact_rooting(const TTree& tree, const TNextGames& next, const uint64* first_if_a,
                   uint64 firsts, const double* mass, std::vector<TRootingChance>& out) {
  out.clear();
  // Either team of a next game wins in half of the outcomes.
  const double half = std::ldexp(1.0, tree.open - 1);
  for (int k = 0; k < next.count; ++k) {
    const int g = next.game[k];
    TRootingChance c;
    c.chance_if_a = 100.0 * static_cast<double>(first_if_a[k]) / half;
    c.chance_if_b = 100.0 * static_cast<double>(firsts - first_if_a[k]) / half;
    // Dividing by the team's own odds of winning turns the joint probability into a conditional
    // one.
    c.seeded_if_a = 100.0 * mass[2 * k] / tree.reach[g][next.team[k][0]];
    c.seeded_if_b = 100.0 * mass[2 * k + 1] / tree.reach[g][next.team[k][1]];
    out.push_back(c);
  }
}

void sampled_rooting(const TNextGames& next, uint64 samples, const TSampledFirsts& uniform,
                     const TSampledFirsts& seeded, std::vector<TRootingChance>& out) {
  out.clear();
  // A team that won in none of the draws gives no estimate, and 0 stands in to avoid dividing by
  // zero.
  auto share = [](uint64 part, uint64 whole) {
    return whole ? 100.0 * static_cast<double>(part) / static_cast<double>(whole) : 0.0;
  };
  for (int k = 0; k < next.count; ++k) {
    TRootingChance c;
    c.chance_if_a = share(uniform.first_if_a[k], uniform.drawn_if_a[k]);
    // Each draw has one winner of the game, so the second team's figures are what the first team's
    // leave over.
    c.chance_if_b = share(uniform.firsts - uniform.first_if_a[k], samples - uniform.drawn_if_a[k]);
    c.seeded_if_a = share(seeded.first_if_a[k], seeded.drawn_if_a[k]);
    c.seeded_if_b = share(seeded.firsts - seeded.first_if_a[k], samples - seeded.drawn_if_a[k]);
    out.push_back(c);
  }
}

}  // namespace chances_detail
